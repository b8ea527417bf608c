// The program's own pictures compiled in as plain pixel rows: the window icon in the sizes a
// window shows and the drop-down button image. Showing them needs no image decoder, so the first
// window does not wait for one. Made by resources/tools/make_images.py with the PNG files.
#pragma once

// Rows from the top, each pixel 3 (RGB) or 4 (RGBA, not premultiplied) bytes, no padding.
struct RawImage {
    int width;
    int height;
    int channels;
    const unsigned char* pixels; // null for an image that does not exist
};

// Icon 128 at 16, 32 or 48 pixels square; any other size gives a null image.
RawImage ProgramIconImage(int size);

// Bitmap 130, the drop-down button: 15 x 18, RGB.
RawImage ButtonBitmapImage();
