#include "Forms.h"

#include "Taeg.h"
#include "calendar/Calendario.h"
#include "rates/usurari.h"
#include "reports/STP1.h"
#include "reports/STP2.h"
#include "settings/Form23.h"

namespace {

template <class T>
FormInstance<T> &instance()
{
    static FormInstance<T> form;
    return form;
}

} // namespace

FormInstance<Taeg> &Forms::taeg()
{
    // The calculation window places itself: its load puts it, and every
    // activation centres it, in the main window.
    static FormInstance<Taeg> form(ChildWindows::Placing::OwnPlace);
    return form;
}

FormInstance<STP1> &Forms::stp1() { return instance<STP1>(); }
FormInstance<STP2> &Forms::stp2() { return instance<STP2>(); }
FormInstance<usurari> &Forms::tassi() { return instance<usurari>(); }
FormInstance<Form23> &Forms::form23() { return instance<Form23>(); }
FormInstance<Calendario> &Forms::calendario() { return instance<Calendario>(); }
