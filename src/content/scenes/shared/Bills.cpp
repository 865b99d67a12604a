#include "content/scenes/shared/Bills.h"

#include "engine/render/ModelRenderer.h"

namespace content {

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
