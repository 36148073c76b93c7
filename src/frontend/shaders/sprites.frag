#version 440

layout(location = 0) in vec2 lookUp;
layout(location = 1) in float brightness;

layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform Frame {
    mat4 qt_Matrix;
    float qt_Opacity;
    float row;         // the height of an ink's row in the sheet
    float inset;       // what is left out of a cell all round
    float lightScale;  // a level's brightness over the square of one more than the level
};
layout(binding = 1) uniform sampler2D sheet;

// The sheet's left half holds each ink's light, its right half what of it hides the ground behind whatever the light.
void main() {
    vec4 lit = texture(sheet, lookUp);
    float solid = texture(sheet, lookUp + vec2(0.5, 0.0)).a;
    fragColor = (lit * brightness + vec4(0.0, 0.0, 0.0, solid)) * qt_Opacity;
}
