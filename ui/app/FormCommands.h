#pragma once

namespace tallymere {

class FormHost;

// A calculator command whose work lives in its subsystem's folder: the view connects
// the command's action to run, and shows a command that has no entry disabled.
struct FormCommand
{
    int command;
    void (*run)(FormHost& host);
};

// Every such command, one line each. Ends with a null entry.
extern const FormCommand kFormCommands[];

} // namespace tallymere
