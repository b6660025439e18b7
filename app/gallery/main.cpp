/*
 * Passes the command line and the scenes to runGallery, whose result becomes the exit code.
 */
#include "app/gallery/gallery_scenes.h"

#include "lumiq_ui/gallery/gallery_main.h"

int main(int argc, char** argv)
{
    return lumiq::gallery::runGallery(argc, argv, ui::gallery::scenes);
}
