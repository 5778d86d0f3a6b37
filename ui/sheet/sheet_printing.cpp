// Printing a sheet on a printer: the only part of the sheets that needs Qt
// Print Support, built into the separately loaded module (korvane_later.so)
// and reached through PrintSheet (sheet_commands.h).

#include "ui/sheet/sheet_printing.h"

#include "ui/sheet/sheet_pdf.h"
#include "ui/sheet/sheet_texts.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QtGlobal>

#include <type_traits>

// The check that the module's export keeps PrintSheetFunction's shape.
static_assert(std::is_same_v<korvane::PrintSheetFunction, decltype(&korvane_print_sheet)>);

extern "C" Q_DECL_EXPORT void korvane_print_sheet(QWidget* parent, const korvane::SheetPainter& paint,
                                                  const korvane::SheetDialogs& dialogs, korvane::UiLanguage language)
{
    using namespace korvane;
    QPrinter printer(QPrinter::HighResolution);
    if (dialogs.print) {
        if (!dialogs.print(parent, printer, language))
            return;
    } else {
        QPrintDialog dialog(&printer, parent);
        dialog.setWindowTitle(QString::fromUtf8(SheetTextsFor(language).printDialogTitle));
        if (dialog.exec() != QDialog::Accepted)
            return;
    }
    PaintSheetOn(printer, paint);
}
