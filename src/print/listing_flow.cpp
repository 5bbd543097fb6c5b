#include "print/listing_flow.h"

#include "print/page_layout.h"

#include <utility>

namespace kv {

namespace {

// A column ends when its last line comes closer than this to the footer line.
constexpr double kFooterClearance = 5;
// Where a listing continues below the data top of a new page.
constexpr double kContinuedGap = 4;

}  // namespace

ListingFlow::ListingFlow(DrawingSurface& surface, const PrintSettings& settings, QString title,
                         double x1, double x2)
    : surface_(surface), settings_(settings), title_(std::move(title)), x1_(x1), x2_(x2),
      columnX_(x1), startY_(surface.GetCurrentY())
{
    SetBodyFont();
}

void ListingFlow::SetBodyFont()
{
    surface_.SetFontSize(settings_.dataFont.size);
    surface_.SetFontName(settings_.dataFont.name);
}

void ListingFlow::PrintLine(const QString& line)
{
    if (full_) MoveOn();
    surface_.SetCurrentX(columnX_);
    surface_.PrintLine(line);
    full_ = settings_.footerLine < surface_.GetCurrentY() + kFooterClearance;
}

void ListingFlow::MoveOn()
{
    full_ = false;
    if (!right_) {
        right_ = true;
        columnX_ = x1_ + (x2_ - x1_) / 2;
        surface_.SetCurrentY(startY_);
        return;
    }
    DrawFooter(surface_, settings_, QString(), x1_, x2_);
    surface_.EndPage();
    surface_.StartPage();
    DrawTitle(surface_, settings_, title_, x1_, x2_);
    right_ = false;
    columnX_ = x1_;
    SetBodyFont();
    startY_ = settings_.dataTop + kContinuedGap;
    surface_.SetCurrentY(startY_);
    ++page_;
}

}  // namespace kv
