/*
 * Fills the given folder with the whole catalogue and, with --sheet, also saves one picture of the
 * images shown. Anything but exactly one folder ends with the help text and a failure code.
 */
#include "Catalogue.h"
#include "Output.h"
#include "art/Canvas.h"

#include <QCommandLineParser>
#include <QGuiApplication>

int main(int argc, char** argv)
{
    using namespace velk::assets;

    // Must precede the application object, which chooses its platform when constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription("Makes Velkcup's models, pictures and bundles.");
    parser.addHelpOption();
    parser.addPositionalArgument("folder", "Where to write them.");
    parser.addOption({"sheet", "Also draw a contact sheet.", "file"});
    parser.process(application);
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(EXIT_FAILURE);

    // The groups draw in parallel, so the fonts are registered before they start.
    loadFonts();
    Output output(parser.positionalArguments().first());
    makeCatalogue(output);
    if (parser.isSet("sheet") && !output.contactSheet().save(parser.value("sheet")))
        qFatal("Cannot write the contact sheet");
}
