#include "screens/UIMainScreenView.h"

#include "config/PreferenceStores.h"

int UIMainScreenView::LANGUAGE_ID() {
    return PreferenceStores::Plain().GetInt(kLanguageIdKey, kNoLanguage);
}

void UIMainScreenView::SetLANGUAGE_ID(int languageId) {
    PreferenceStores::Plain().SetInt(kLanguageIdKey, languageId);
}
