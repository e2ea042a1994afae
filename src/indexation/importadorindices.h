#pragma once

#include "records/codigoscontrato.h"

#include <QString>

#include <vector>

namespace tenvora {

class BaseDatos;

// Loading an official series from a CSV file of date and value, so an office
// without the portal can index its rents. Each line holds a date and a value
// separated by ";" (or ",", when the line has no ";"): dates dd/mm/yyyy or
// yyyy-mm-dd, the value with a decimal point or comma; a first line that
// does not begin with a digit is a header; fields may be quoted and blank
// lines are skipped. The monthly series (Casa Propia, IPC) are dated on the
// 1st of each month; ICL and Casa Propia values are above 0.
//
// Dates not stored yet are inserted; a date already stored keeps its value,
// and is reported when the file says something else. A malformed line
// refuses the whole file (ErrorConversion naming the line) and nothing is
// written.
class ImportadorIndices {
public:
    struct Valor {
        int linea = 0;
        QString fecha;  // yyyymmdd
        double valor = 0;
    };
    struct Distinto {
        QString fecha;
        double guardado = 0;
        double archivo = 0;
    };
    struct Resultado {
        int insertados = 0;
        int existentes = 0;  // dates already stored, whether their value agrees or not
        std::vector<Distinto> distintos;

        // What the window reports.
        QString texto() const;
    };

    // The lines of a file's text, in file order. Raises ErrorConversion.
    static std::vector<Valor> leer(const QString &texto, TipoIndice tipo);
    // Reads the file and stores what is new, in one transaction. Raises
    // ErrorConversion for a file that cannot be read or a malformed line.
    static Resultado importar(BaseDatos &db, TipoIndice tipo, const QString &archivo);
};

}  // namespace tenvora
