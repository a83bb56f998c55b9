// The album's pages: a thumbnail on each card, the page count and the empty album's note.
#include "side/PhotoAlbumForm.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "side/PhotoAlbum.h"

namespace {
// Shows the kept photos six to a page. build() reads the list once, and showPage() hands each card
// its path, or an empty one past the end of the list. The older button goes one page on and wraps
// round to the newest.
constexpr int kThumbTag = 300;
}

bool PhotoAlbumForm::build() {
    photos_ = snack::PhotoAlbum::photos();
    onButton(part("Btn_Close"), kCloseDelay, [this] { closeForm({}); });
    onButton(part("Btn_Older"), 0.0f, [this] { showPage(page_ + 1); });
    showPage(0);
    return true;
}

int PhotoAlbumForm::pageCount() const {
    // Rounds up: 13 photos give (13 + 5) / 6 = 3 pages. At least 1, as showPage() divides by it.
    return std::max(1, static_cast<int>((photos_.size() + kPerPage - 1) / kPerPage));
}

void PhotoAlbumForm::showPage(int page) {
    page_ = page % pageCount();
    for (int card = 0; card < kPerPage; ++card) {
        const size_t index = static_cast<size_t>(page_ * kPerPage + card);
        showPhoto(card, index < photos_.size() ? photos_[index] : std::string());
    }
    if (auto* empty = dynamic_cast<engine::ui::Text*>(part("Txt_Empty"))) {
        empty->setVisible(photos_.empty());
    }
    if (auto* count = dynamic_cast<engine::ui::Text*>(part("Txt_Page"))) {
        char text[24];
        std::snprintf(text, sizeof text, "%d/%d", page_ + 1, pageCount());
        count->setString(text);
        count->setVisible(pageCount() > 1);
    }
    if (engine::ui::Widget* older = part("Btn_Older")) older->setVisible(pageCount() > 1);
}

// The photo fills the card's window, keeping its shape; an empty card is hidden.
void PhotoAlbumForm::showPhoto(int card, const std::string& path) {
    engine::ui::Widget* slot = part("Img_Photo" + std::to_string(card + 1));
    if (!slot) return;
    // The cards are reused from page to page, so the previous thumbnail goes first, even if the
    // new picture then fails to load.
    slot->removeChildByTag(kThumbTag);
    slot->setVisible(!path.empty());
    if (path.empty()) return;
    std::unique_ptr<engine::Image> image = engine::Image::load(path);
    if (!image || image->empty()) return;  // the reader has said what is wrong
    engine::Sprite* thumb =
        engine::Sprite::createWithTexture(engine::Texture2D::createWithImage(*image));
    if (!thumb) return;
    const engine::Size size = thumb->getContentSize();
    // The smaller ratio keeps the whole photo inside: 336 x 424 gives 0.5 and 0.25, so 0.25 is
    // used.
    thumb->setScale(std::min(kThumbWidth / size.width, kThumbHeight / size.height));
    const engine::Size cardSize = slot->getContentSize();
    // Centres the photo in a window that begins 16 below the card's top edge.
    thumb->setPosition(cardSize.width / 2, cardSize.height - 16 - kThumbHeight / 2);
    thumb->setTag(kThumbTag);
    slot->addChild(thumb);
}
