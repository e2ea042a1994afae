#pragma once

#include "core/basedatos.h"

#include <QString>

#include <functional>

namespace tenvora {

// The data module: owns the office's one connection to tenvora.db and the
// shared services every screen uses (single values, audit rows, start-up
// maintenance, workstation identity).
class TDModule1 {
public:
    static constexpr int kEsperaBloqueoMs = 30000;
    static inline const QString kErrorBaseInexistente =
        QStringLiteral("ERROR 340 - No es posible encontrar la base de datos.");

    TDModule1();

    // The file named by [DB] Path of tenvora.ini, else tenvora.db in the
    // working (office) folder.
    static QString rutaBaseConfigurada(const QString &rutaIni);

    // Opens that file. A missing file gives kErrorBaseInexistente and leaves
    // the module without a database; nothing is created.
    bool abrir(const QString &rutaIni, QString *error);
    bool abrirArchivo(const QString &archivo, QString *error);

    BaseDatos &db() { return m_db; }

    void EjecutarSQL(const QString &sql, const Parametros &parametros = {});
    // Value of one column of the first row that the condition selects (a
    // WHERE/ORDER clause written by the program, values bound); empty when none.
    QString GetValorTabla(const QString &tabla, const QString &columna, const QString &condicion = {},
                          const Parametros &parametros = {});
    void UpdateValorTabla(const QString &tabla, const QString &columna, const QString &condicion,
                          const QVariant &valor, const Parametros &parametros = {});
    // Largest value of the column: 0 for an empty table. Never used to learn the
    // id of a row just inserted (BaseDatos::insertar returns that).
    qint64 ObtenerUltimoIDTabla(const QString &columna, const QString &tabla);

    void NuevaAccionHistorial(const QString &accion, qint64 idcontrato = 0, qint64 idliquidacion = 0);

    // Start-up maintenance of the workstation that holds the data.
    void mantenimientoInicio(const std::function<int()> &aleatorio0a19);
    void repararLiquidaciones();
    void pragmaIntegrityCheck_SQLITE();
    void reIndex_SQLITE(const QString &indice);
    void analyze();
    void pragmaOptimize();
    bool chequeoIntegridadOK();
    // The index an integrity-check row reports as damaged; empty for any other row.
    static QString indiceDanadoEn(const QString &filaIntegridad);  // first row of PRAGMA integrity_check is "ok"

    QString SQLiteServerVersion();

    static QString GetComputerName();
    static QString getComputerNameUserName();
    static QString GetWindowsVersion();
    QString getUserTenvora() const { return UsuarioSistema; }
    int getIDUserTenvora() const { return IDUsuarioSistema > 0 ? IDUsuarioSistema : 0; }

    QString SN;
    QString UsuarioSistema;
    int IDUsuarioSistema = 0;

private:
    BaseDatos m_db;
};

// Table and column names are written into SQL text, so they must be plain
// identifiers chosen by the program.
QString identificadorSeguro(const QString &nombre);

}  // namespace tenvora
