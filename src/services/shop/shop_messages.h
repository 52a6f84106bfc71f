#pragma once

/// Opens the home screen's shop.
struct ShowShopMes {
    bool show = true;
};

/// Opens the `ShopVideoChoosePanel`.
struct ShowShopPanel {};
