#pragma once

#include "core/basedatos.h"

#include <QTemporaryDir>

namespace tenvora::prueba {

// A throw-away office folder. With TablasIniciales the database file holds
// the tables every office has had from the start, as a delivered file does;
// with Actual it is then brought up to the current schema by the updater, as
// a new office is.
class OficinaPrueba {
public:
    enum class Base { Ninguna, TablasIniciales, Actual };
    explicit OficinaPrueba(Base base = Base::TablasIniciales);
    ~OficinaPrueba();

    QString carpeta() const { return m_carpeta.path(); }
    QString ruta(const QString &archivo) const { return m_carpeta.filePath(archivo); }
    QString archivoBase() const { return ruta(QStringLiteral("tenvora.db")); }
    BaseDatos &db() { return m_db; }  // open on archivoBase() when a base was made

private:
    QTemporaryDir m_carpeta;
    QByteArray m_homeAnterior;
    BaseDatos m_db;
};

}  // namespace tenvora::prueba
