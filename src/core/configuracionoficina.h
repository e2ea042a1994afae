#pragma once

#include <QString>
#include <QStringList>

namespace tenvora {

class BaseDatos;
class ConfiguracionLocal;

// The office's data as the receipts and the settings dialog show it.
struct DatosOficina {
    QString nombre_empresa;
    QString telefono_empresa;
    QString email_empresa;
    QString localidad;
    QString provincia;
    QString pais;
    bool operator==(const DatosOficina &) const = default;
};

// The single row of table configuracion. Column names are checked against
// the table's own columns before they go into a statement, so a name built
// by code can never inject SQL; an unknown name throws std::invalid_argument.
class ConfiguracionOficina {
public:
    explicit ConfiguracionOficina(BaseDatos &db) : m_db(db) {}

    static const QStringList &columnas();
    static bool esColumna(const QString &columna);

    // Empty text when the row is missing or the value is NULL.
    QString leer(const QString &columna) const;
    QStringList leer(const QStringList &columnas) const;  // one read, same order
    void escribir(const QString &columna, const QString &valor) const;

    // Office data: each configuracion column wins over the ini value when it
    // is not empty.
    DatosOficina datosOficina(const ConfiguracionLocal &ini) const;
    // Name and location go to the ini too; all six to configuracion.
    void guardarDatosOficina(const DatosOficina &datos, const ConfiguracionLocal &ini) const;

private:
    BaseDatos &m_db;
};

}  // namespace tenvora
