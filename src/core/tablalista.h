#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace tenvora {

// ColumnaLista::alineacion of amounts and figures.
inline constexpr int kAlineacionDerecha = 1;

// One column of an on-screen list, as the list's layout file and its CSV
// export see it.
struct ColumnaLista {
    int id = 0;            // the column's identity, kept when the user reorders
    QString titulo;
    int ancho = 0;         // 0: hidden
    int alineacion = 0;    // 0 left, 1 right, 2 centre
    int etiqueta = 0;      // which row value the column shows, for lists that map them
    bool numerica = false; // written as a number by the fixed-columns export
};

// What a list shows, GUI-free: columns in their shown order and the rows'
// texts (value 0 is the row's first column).
struct TablaLista {
    std::vector<ColumnaLista> columnas;
    std::vector<QStringList> filas;

    // Shown columns with these captions, each showing its own value.
    static TablaLista conTitulos(const QStringList &titulos)
    {
        TablaLista tabla;
        for (int i = 0; i < titulos.size(); ++i)
            tabla.columnas.push_back({i, titulos.at(i), 1, 0, i});
        return tabla;
    }
};

}  // namespace tenvora
