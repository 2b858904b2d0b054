#include "Forms.h"

#include "Taeg.h"
#include "rates/usurari.h"

FormInstance<Taeg> &Forms::taeg()
{
    static FormInstance<Taeg> instance;
    return instance;
}

FormInstance<usurari> &Forms::tassi()
{
    static FormInstance<usurari> instance;
    return instance;
}
