#pragma once

#include "documents/documento.h"

#include <QString>

#include <memory>
#include <vector>

namespace tenvora {

class BaseDatos;

// One address label: "Sr/a Nombre Apellido", the address, "city  CP code".
struct EtiquetaPersona {
    QString nombre;
    QString direccion;
    QString localidad;
};

// "Generar Etiquetas": one label per person of a kind (1 owners, 2 tenants),
// active or not, in the order they were entered, on A4 sheets of three
// columns and eight rows of 70 x 37 mm. No header.
class EtiquetasPersonas {
public:
    static constexpr int kColumnas = 3;
    static constexpr int kFilas = 8;
    static constexpr QSizeF kEtiquetaMm{70.0, 37.0};

    static EtiquetasPersonas cargar(BaseDatos &db, int idtipopersona);

    const std::vector<EtiquetaPersona> &etiquetas() const { return m_etiquetas; }
    // The sheets; none when there is nobody of that kind.
    std::unique_ptr<DocumentoPaginas> documento() const;

private:
    int m_tipo = 0;
    std::vector<EtiquetaPersona> m_etiquetas;
};

}  // namespace tenvora
