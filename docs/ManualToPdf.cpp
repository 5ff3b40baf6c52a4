// Typesets the manual: manual-to-pdf MARKDOWN PDF

#include <QFontDatabase>
#include <QGuiApplication>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextTable>

#include <cstdio>

namespace {

constexpr int textPoints = 10;
// A picture 800 pixels wide is set to a width of 600.
constexpr double pictureScale = 0.75;

// textFormats() returns a copy with positions relative to the block, so formats can change during
// the loop. A range at 4 with length 3, in a block at 100, selects 104 to 107.
void styleFragments(const QTextBlock& block)
{
    for (const QTextLayout::FormatRange& range : block.textFormats()) {
        QTextCursor cursor(block);
        cursor.setPosition(block.position() + range.start);
        cursor.setPosition(block.position() + range.start + range.length, QTextCursor::KeepAnchor);
        if (range.format.isImageFormat()) {
            QTextImageFormat picture = range.format.toImageFormat();
            picture.setWidth(QImage(picture.name()).width() * pictureScale);
            cursor.setCharFormat(picture);
        } else if (range.format.font().family() == QFontDatabase::systemFont(QFontDatabase::FixedFont).family()) {
            // The Markdown import sets code in the fixed font of the system, which is how it is
            // recognised here. The new format replaces the old one as a whole.
            QTextCharFormat code;
            code.setFont(QFont("Liberation Mono", textPoints - 1));
            cursor.setCharFormat(code);
        }
    }
}

void style(QTextDocument& document)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        styleFragments(block);
        // The format is a copy and takes effect through setBlockFormat().
        if (QTextBlockFormat format = block.blockFormat(); format.headingLevel() > 0) {
            format.setTopMargin(18);
            format.setBottomMargin(6);
            QTextCursor(block).setBlockFormat(format);
        }
    }
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(frame)) {
            QTextTableFormat format = table->format();
            format.setBorderCollapse(true);
            format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
            format.setBorder(1);
            format.setBorderBrush(Qt::lightGray);
            format.setCellPadding(4);
            format.setTopMargin(6);
            format.setBottomMargin(10);
            // A header row is repeated on each page that the table reaches.
            format.setHeaderRowCount(1);
            format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
            table->setFormat(format);
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    // The platform is chosen when the application object is built, so this must come first.
    // Offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    QFile markdown(arguments.value(1));
    // A missing argument gives an empty name, which cannot be opened. The target is replaced in
    // commit(), so a failure before that leaves an existing PDF as it was.
    QSaveFile pdf(arguments.value(2));
    if (!markdown.open(QIODevice::ReadOnly) || !pdf.open(QIODevice::WriteOnly)) {
        std::fputs("Usage: manual-to-pdf MARKDOWN PDF, in the folder of the pictures\n", stderr);
        return 1;
    }

    QTextDocument document;
    document.setDefaultFont(QFont("Liberation Sans", textPoints));
    document.setMarkdown(QString::fromUtf8(markdown.readAll()));
    style(document);

    QPdfWriter writer(&pdf);
    writer.setTitle(document.firstBlock().text());
    writer.setPageSize(QPageSize(QPageSize::A4));
    // print() adds margins of its own to a document without a page size.
    writer.setPageMargins({});
    document.print(&writer);
    return pdf.flush() && pdf.commit() ? 0 : 1;
}
