/*
 * Shows a modal form filled from the given engine fields. On OK it gathers and trims what was
 * typed and passes it to the caller's store function. A refusal from the store keeps the dialog
 * open and moves the focus to the field its kind points at. Only a set of fields the store
 * accepted is returned, so cancelling or closing the dialog gives none.
 */
#include "ui/logbook/engine_dialog.h"

#include "ui/kit/general_error.h"
#include "ui/logbook/logbook_texts.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QStringList>

namespace korvane {

std::optional<EngineFields> AskEngineFields(QWidget* parent, const EngineFields& start, UiLanguage language,
                                            const EngineStore& store)
{
    const LogbookTexts& texts = LogbookTextsFor(language);
    QDialog dialog(parent);
    dialog.setObjectName("EngineDialog");
    dialog.setWindowTitle(QString::fromUtf8(texts.engineDialogTitle));
    auto* form = new QFormLayout(&dialog);

    auto* name = new QLineEdit(start.name, &dialog);
    name->setObjectName("EngineNameField");
    name->setMaxLength(kMaxEngineNameLength + 20); // blanks around are trimmed
    auto* maker = new QLineEdit(start.maker, &dialog);
    maker->setObjectName("EngineMakerField");
    auto* model = new QLineEdit(start.model, &dialog);
    model->setObjectName("EngineModelField");
    auto* vin = new QLineEdit(start.vin.value_or(QString()), &dialog);
    vin->setObjectName("EngineVinField");
    auto* unit = new QComboBox(&dialog);
    unit->setObjectName("EngineUnitSelector");
    unit->addItems(QString::fromUtf8(texts.unitNames).split(u'|'));
    // The combo's row is the OdometerUnit value itself, both here and when read back in entered(),
    // so unitNames must list the units in the enum's order.
    unit->setCurrentIndex(static_cast<int>(start.unit));
    // 0 shows as blank: no interval.
    auto* interval = new QSpinBox(&dialog);
    interval->setObjectName("EngineIntervalField");
    interval->setRange(0, static_cast<int>(kMaxOdometer));
    interval->setSpecialValueText(QStringLiteral(" "));
    // An absent interval starts at 0, which shows blank. When read back, 0 becomes no interval
    // and, say, 6000 becomes an interval of 6000.
    interval->setValue(static_cast<int>(start.serviceInterval.value_or(0)));
    auto* note = new QPlainTextEdit(start.note, &dialog);
    note->setObjectName("EngineNoteField");
    // Tab moves on to the next control instead of typing a tab into the note, so the keyboard can
    // reach the buttons.
    note->setTabChangesFocus(true);

    form->addRow(QString::fromUtf8(texts.name), name);
    form->addRow(QString::fromUtf8(texts.maker), maker);
    form->addRow(QString::fromUtf8(texts.model), model);
    form->addRow(QString::fromUtf8(texts.vin), vin);
    form->addRow(QString::fromUtf8(texts.unit), unit);
    form->addRow(QString::fromUtf8(texts.interval), interval);
    form->addRow(QString::fromUtf8(texts.note), note);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->setObjectName("DialogButtons");
    form->addRow(buttons);

    // Reads the fields at the moment of OK, not at start. Every text is trimmed except the note,
    // whose lines stay as typed, and a blank VIN stays absent rather than empty.
    const auto entered = [&] {
        EngineFields fields;
        fields.name = name->text().trimmed();
        fields.maker = maker->text().trimmed();
        fields.model = model->text().trimmed();
        if (!vin->text().trimmed().isEmpty())
            fields.vin = vin->text().trimmed();
        fields.unit = static_cast<OdometerUnit>(unit->currentIndex());
        if (interval->value() > 0)
            fields.serviceInterval = interval->value();
        fields.note = note->toPlainText();
        return fields;
    };
    std::optional<EngineFields> stored;
    // Storing runs under RunCommand like the window's commands. accept is called only after the
    // store succeeds, so a refused OK leaves every entry as it was typed.
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] { RunCommand(&dialog, [&] {
        EngineFields fields = entered();
        if (const std::optional<LogbookErrorKind> refused = store(fields)) {
            // BadInterval and IntervalDiffers select the whole interval, so a retyped number
            // replaces it; any kind not listed here lands on the name.
            switch (*refused) {
            case LogbookErrorKind::BadInterval:
            case LogbookErrorKind::IntervalDiffers:
                interval->setFocus(Qt::OtherFocusReason);
                interval->selectAll();
                break;
            case LogbookErrorKind::UnitDiffers:
                unit->setFocus(Qt::OtherFocusReason);
                break;
            default:
                name->setFocus(Qt::OtherFocusReason);
                name->selectAll();
                break;
            }
            return;
        }
        stored = std::move(fields);
        dialog.accept();
    }); });
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

    dialog.exec();
    return stored;
}

} // namespace korvane
