/*
 * Lays out the stacks of a cash pile and gives objects the look of a wad.
 */
#include "content/scenes/shared/Bills.h"

#include "engine/render/ModelRenderer.h"

namespace content {

// For two columns and one row, x is half a wad either side of the origin, z is 0 and y half a
// wad's height.
std::vector<Vec3> StackFeet(int columns, int rows) {
    const Vec3 extent = kWadSize * Vec3(columns, 0, rows);
    std::vector<Vec3> feet;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column)
            feet.push_back(kWadSize * (Vec3(column, 0, row) + 0.5f) - extent / 2.0f);
    }
    return feet;
}

void ShowBill(engine::Object& bill) {
    static const Model model = [] {
        ModelBuilder wad;
        wad.Add(valuables::CashBill(), {}, 0, kWadScale);
        return wad.Build();
    }();
    bill.Add<engine::ModelRenderer>(model).Moving();
}

engine::Template SpentBill() { return {"SpentBill", ShowBill}; }

}  // namespace content
