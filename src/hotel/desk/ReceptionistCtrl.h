#pragma once

#include "hotel/Forward.h"
#include "hotel/state/Saved.h"

namespace hotel {

/// A receptionist. Its object is tagged "Receptionist", carries a trigger and stands inside the desk's.
class ReceptionistCtrl : public Component {
public:
    int id = 0;

    // Found.
    Ref<ReceptionistBuyPoint> buyPoint;

    Saved<foundation::ReceptionistJson> receptionistJson;

    void SetValue(const std::vector<foundation::ReceptionistJson>& receptionistJsons);
};

/// The parent of one receptionist and its pad, which it keeps back until the hotel's level allows a hire.
class ReceptionistManager : public Component {
private:
    void OnFindReferences() override;
    void OnCreate() override;
    void OnEnable() override;

    Ref<ReceptionistBuyPoint> buyPoint;
};

}  // namespace hotel
