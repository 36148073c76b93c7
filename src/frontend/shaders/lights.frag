#version 440

layout(location = 0) in vec2 lookUp;
layout(location = 1) in float brightness;

layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform Frame {
    mat4 qt_Matrix;
    float qt_Opacity;
};
layout(binding = 1) uniform sampler2D sheet;

// Sprites of inks that hide nothing: the sheet's right half is empty for them, so only the light is read.
void main() {
    fragColor = texture(sheet, lookUp) * brightness * qt_Opacity;
}
