#include "print/gui/printer_page.h"

#include "print/sheet_layout.h"

#include <QMarginsF>
#include <QPageSize>
#include <QRegularExpression>

#include <cmath>

namespace kv {

QPageLayout RefillPageLayout(const PrintSettings& settings)
{
    return QPageLayout(QPageSize(PaperOutline(settings), QPageSize::Millimeter),
                       QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

QPageLayout A4PageLayout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                       QPageLayout::Millimeter);
}

bool SetExactPdfPageSize(QByteArray& pdf, QSizeF mm)
{
    // As Qt writes it: "/MediaBox [0 0 232.000000 482.000000]".
    static const QRegularExpression box(
        QStringLiteral(R"(/MediaBox \[0 0 (\d+(?:\.\d+)?) (\d+(?:\.\d+)?)\])"));
    const double width = mm.width() / kMmPerPoint;
    const double height = mm.height() / kMmPerPoint;
    const QString text = QString::fromLatin1(pdf);
    QList<std::pair<qsizetype, QByteArray>> edits;
    QRegularExpressionMatchIterator it = box.globalMatch(text);
    if (!it.hasNext()) return false;
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const QString old = m.captured(0);
        // Qt draws from the top edge of its whole-point box; the exact box keeps that
        // edge and moves its bottom.
        const double top = m.captured(2).toDouble();
        QByteArray exact;
        for (int decimals = 6; decimals >= 2; --decimals) {
            exact = QStringLiteral("/MediaBox [0 %1 %2 %3]")
                        .arg(top - height, 0, 'f', decimals)
                        .arg(width, 0, 'f', decimals)
                        .arg(top, 0, 'f', decimals)
                        .toLatin1();
            if (exact.size() <= old.size()) break;
        }
        if (exact.size() > old.size()) return false;
        // The array's closing bracket stays last; spaces fill the rest.
        exact.insert(exact.size() - 1, QByteArray(old.size() - exact.size(), ' '));
        edits.append({m.capturedStart(0), exact});
    }
    // Latin-1 keeps one character a byte, so positions in the text are byte offsets.
    for (const auto& [at, exact] : edits) pdf.replace(at, exact.size(), exact);
    return true;
}

}  // namespace kv
