// Gives the image resource library an object of its own; the images are its content.
