/*
 * Starts the database updater by handing the command line to ProgramaActualizador.
 */
#include "updater/ui/programaactualizador.h"

int main(int argc, char **argv)
{
    // The value returned by ejecutar becomes the process exit status.
    return tenvora::ProgramaActualizador::ejecutar(argc, argv);
}
