/*
 * Starts the cloud-restore program by handing the command line to ProgramaRecuperaNube.
 */
#include "restore/ui/programarecuperanube.h"

int main(int argc, char **argv)
{
    // The value returned by ejecutar becomes the process exit status.
    return tenvora::ProgramaRecuperaNube::ejecutar(argc, argv);
}
