#include "panel/TuningPrintout.h"

#include "multiplier/ModelAndBand.h"
#include "multiplier/NumberText.h"
#include "panel/PanelStyle.h"

#include <common/Latin1.h>

#include <QDate>
#include <QLocale>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace VqTolm {

namespace {

/// Every measure is given in this grid, which is stretched over the page.
constexpr QSizeF grid(2479, 3508);

constexpr QColor coverBlue(0, 157, 236);
constexpr QColor bandGrey(174, 181, 187);
constexpr QChar registeredSign(0xAE);

constexpr int columnsPerPage = 9;
constexpr double columnPitch = 174.92;
constexpr double rowPitch = 42.5;
constexpr double textHeight = 50.52;
constexpr double tableFontSize = 35;

class Printout
{
public:
    Printout(QPrinter& printer, const TuningTable& table, const SOlOrvInfo& info)
        : m_printer(printer), m_painter(&printer), m_table(table), m_info(info),
          m_page(printer.pageLayout().paintRectPixels(printer.resolution()).size()),
          m_model(bandText(info).isEmpty() ? QString() : "ORV" + QString::number(modelNumber(info)))
    {}

    void print()
    {
        if (!m_painter.isActive())
            return;
        drawCover();

        const int columns = static_cast<int>(m_table.columns.size());
        const int pages = (columns + columnsPerPage - 1) / columnsPerPage;
        for (int page = 0; page < pages; ++page) {
            m_printer.newPage();
            drawCaptions();
            for (int index = page * columnsPerPage; index < std::min(columns, (page + 1) * columnsPerPage); ++index)
                drawColumn(m_table.columns[index], index % columnsPerPage * columnPitch);
            drawFooter(page + 1, pages);
        }
    }

private:
    int across(double units) const { return static_cast<int>(units / grid.width() * m_page.width()); }
    int down(double units) const { return static_cast<int>(units / grid.height() * m_page.height()); }

    QRect box(double x, double y, double width, double height = textHeight) const
    {
        return {across(x), down(y), across(width), down(height)};
    }

    static double rowTop(int row) { return 654.84 + row * rowPitch; }

    void useFont(double size, QFont::Weight weight)
    {
        QFont font = m_painter.font();
        font.setPixelSize(std::max(across(size), 1));
        font.setWeight(weight);
        m_painter.setFont(font);
    }

    void write(const QRect& box, const QString& text, int alignment = Qt::AlignLeft)
    {
        m_painter.drawText(box, alignment | Qt::TextDontClip, text);
    }

    void drawPicture(const QRect& box, const QString& name)
    {
        m_painter.drawImage(box, QImage(PanelStyle::picturePath(name)));
    }

    void drawCover()
    {
        constexpr double titleSize = 100;
        const QString heading = "Adjustment Screw Settings";

        m_painter.setPen(coverBlue);
        if (!m_model.isEmpty()) {
            useFont(titleSize, QFont::Normal);
            write(box(225, 400, 1500, 150), "K&V  " + m_model);
            useFont(0.02 * grid.width(), QFont::Normal);
            write(box(420, 401, 0.1 * grid.width(), 0.05 * grid.height()), registeredSign);
            drawPicture(box(225, 1000, 1417.5, 1324.5), m_model);
        }
        useFont(titleSize, QFont::Normal);
        write(box(225, 550, 2000, 150), "Multiplier with Mechanical Level Control");
        m_painter.setPen(Qt::black);
        write(box(225, 700, 1500, 150), heading);

        drawPicture(box(1600, 1100, 423.5, 739.5), "Screw");
        drawPicture(box(50, 2750, 2400, 625), "bars");
        drawPicture(box(250, 3050, 1060, 245), "VQgrey");

        useFont(40, QFont::Normal);
        write(box(300, 1100, 500, 64.03), "Adjustment screw", Qt::AlignRight);
        m_painter.setPen(QPen(Qt::black, across(2)));
        m_painter.drawLine(across(825), down(1130), across(935), down(1130));
        useFont(50, QFont::Normal);
        write(box(225, 2250, 2000, 300),
              "Dear Customer,\nthe following table informs you about the required settings of the power adjusment "
              "screw\nof your multiplier in order to reach a certain level at the given frequency.");

        // These two run up the page.
        const auto sideBox = [&](double x) { return QRect(down(-3500), across(x), down(750), across(titleSize)); };
        m_painter.rotate(-90);
        m_painter.setPen(coverBlue);
        write(sideBox(2117.5), "Test & Measurement", Qt::AlignRight);
        m_painter.setPen(Qt::black);
        write(sideBox(2227.5), heading, Qt::AlignRight);
        m_painter.rotate(90);
    }

    void drawCaptions()
    {
        if (!m_model.isEmpty()) {
            useFont(45, QFont::Bold);
            write(box(850.63, 254.84, 750, 64.03), QString("K&V") + registeredSign + m_model + " Multiplier",
                  Qt::AlignCenter);
        }
        useFont(tableFontSize, QFont::Normal);
        write(box(275, 444.76, 300), "at " + fixedText(m_table.screwLimit, 1) + " mm");

        useFont(tableFontSize, QFont::Bold);
        write(box(275, 394.76, 300), "max. Level");
        write(box(474.79, 394.76, 125), "(dBm)", Qt::AlignRight);
        write(box(275, 512.39, 300), "Frequency");
        write(box(474.79, 512.39, 125), "(GHz)", Qt::AlignRight);
        write(box(275, 597.82, 200), "Level");
        write(box(400.42, 597.82, 125), "(dBm)", Qt::AlignRight);
        for (int row = 0; row < TuningTable::rowCount; ++row) {
            if (row % 2 == 1)
                m_painter.fillRect(box(275, rowTop(row), 1925, rowPitch), bandGrey);
            write(box(313.66, rowTop(row), 200), fixedText(TuningTable::levelOfRow(row), Decimals::level),
                  Qt::AlignRight);
        }
    }

    void drawColumn(const TuningTable::Column& column, double offset)
    {
        const auto writeCell = [&](double y, const QString& text, double x = 538.24) {
            write(box(x + offset, y, 200), text, Qt::AlignRight);
        };

        useFont(tableFontSize, QFont::Bold);
        writeCell(512.39, fixedText(column.frequency, 1));

        useFont(tableFontSize, QFont::Normal);
        if (column.maximumLevel)
            writeCell(409.24, fixedText(*column.maximumLevel, Decimals::level));
        for (int row = 0; row < TuningTable::rowCount; ++row) {
            if (const auto& position = column.positions[row])
                writeCell(rowTop(row), fixedText(*position, Decimals::screw));
            else
                writeCell(rowTop(row), TuningTable::noValue, 513.45);
        }
    }

    void drawFooter(int page, int pages)
    {
        constexpr double top = 3185.08;
        useFont(tableFontSize, QFont::Normal);
        write(box(275, top, 500), "Serial number: " + latin1Field(m_info.serialNumber));
        write(box(800, top, 1000), "Date of reading: " + QLocale::c().toString(QDate::currentDate(), "MMMM d, yyyy"),
              Qt::AlignHCenter);
        write(box(2045.04, top, 1000), QString("page %1 / %2").arg(page).arg(pages));
    }

    QPrinter& m_printer;
    QPainter m_painter;
    const TuningTable& m_table;
    const SOlOrvInfo& m_info;
    const QSize m_page;
    const QString m_model; ///< "ORV110"; empty for a model of which there is no picture.
};

} // namespace

void offerTuningPrintout(const TuningTable& table, const SOlOrvInfo& info, QWidget* dialogParent)
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, dialogParent);
    dialog.setWindowTitle("Print Screw Value Table");
    if (dialog.exec() == QDialog::Accepted)
        Printout(printer, table, info).print();
}

} // namespace VqTolm
