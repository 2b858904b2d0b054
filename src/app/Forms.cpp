#include "Forms.h"

#include "Taeg.h"
#include "calendar/Calendario.h"
#include "settings/Form23.h"

FormInstance<Taeg> &Forms::taeg()
{
    static FormInstance<Taeg> instance;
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
