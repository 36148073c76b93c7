#version 440

// A sprite's corner: where it is, where in the sheet its ink's cell lies, and how bright it shines.
layout(location = 0) in vec4 corner;
layout(location = 1) in vec2 cell;
layout(location = 2) in float light;

layout(location = 0) out vec2 lookUp;
layout(location = 1) out float brightness;

layout(std140, binding = 0) uniform Frame {
    mat4 qt_Matrix;
    float qt_Opacity;
};

void main() {
    lookUp = cell;
    brightness = light;
    gl_Position = qt_Matrix * corner;
}
