#include "Forms.h"

#include "Taeg.h"
#include "calendar/Calendario.h"
#include "rates/usurari.h"
#include "reports/STP1.h"
#include "reports/STP2.h"
#include "settings/Form23.h"

FormInstance<Taeg> &Forms::taeg()
{
    static FormInstance<Taeg> instance;
    return instance;
}

FormInstance<STP1> &Forms::stp1()
{
    static FormInstance<STP1> instance;
    return instance;
}

FormInstance<STP2> &Forms::stp2()
{
    static FormInstance<STP2> instance;
    return instance;
}

FormInstance<usurari> &Forms::tassi()
{
    static FormInstance<usurari> instance;
    return instance;
}

FormInstance<Form23> &Forms::form23()
{
    static FormInstance<Form23> instance;
    return instance;
}

FormInstance<Calendario> &Forms::calendario()
{
    static FormInstance<Calendario> instance;
    return instance;
}
