#version 440

// A sprite's corner: where it is; then, each a byte over 255, which side of its cell it lies on across and down, its
// ink and its level of light.
layout(location = 0) in vec4 corner;
layout(location = 1) in vec4 place;

layout(location = 0) out vec2 lookUp;
layout(location = 1) out float brightness;

layout(std140, binding = 0) uniform Frame {
    mat4 qt_Matrix;
    float qt_Opacity;
    float row;         // the height of an ink's row in the sheet
    float inset;       // what is left out of a cell all round
    float lightScale;  // a level's brightness over the square of one more than the level
};

void main() {
    float ink = floor(place.z * 255.0 + 0.5), level = floor(place.w * 255.0 + 0.5);
    // The light's cell is the sheet's left half; the ink's row is its place in the list.
    lookUp = vec2(place.x > 0.5 ? (1.0 - inset) / 2.0 : inset / 2.0, (ink + (place.y > 0.5 ? 1.0 - inset : inset)) * row);
    brightness = lightScale * (level + 1.0) * (level + 1.0);
    gl_Position = qt_Matrix * corner;
}
