// The café's album (a screen of our own, not found in other café games): the photos kept from
// the photo screen as cards of six, newest first, with a button to the older ones.
#pragma once

#include <string>
#include <vector>

#include "side/SidePopupForm.h"

class PhotoAlbumForm : public SidePopupForm {
public:
    static constexpr int kPerPage = 6;
    static constexpr float kThumbWidth = 168, kThumbHeight = 106;

    PhotoAlbumForm() : SidePopupForm(WINDOW_ID_PHOTO_ALBUM, "ui/UI_PhotoAlbum.csb") {}
    static PhotoAlbumForm* createInst() { return makeForm<PhotoAlbumForm>(); }
    // Cards of the page (0 the newest); past the last page it starts over.
    void showPage(int page);
    [[nodiscard]] int getPage() const { return page_; }
    [[nodiscard]] int pageCount() const;
    [[nodiscard]] const std::vector<std::string>& getPhotos() const { return photos_; }
    [[nodiscard]] const char* typeName() const override { return "PhotoAlbumForm"; }

protected:
    bool build() override;

private:
    void showPhoto(int card, const std::string& path);

    std::vector<std::string> photos_;
    int page_ = 0;
};
