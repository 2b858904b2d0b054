#pragma once

#include "widgets/FormInstance.h"

class Taeg;

// The program-wide instances of the child windows that exist once.
class Forms
{
public:
    static FormInstance<Taeg> &taeg();
};
