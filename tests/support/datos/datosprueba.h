#pragma once

#include "core/basedatos.h"
#include "records/codigoscontrato.h"
#include "settlements/liquidacion.h"
#include "support/oficinaprueba.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace tenvora::prueba {

// The rows a test office is made of. A text left null and an id left 0 are
// not written, so the column keeps its default as in a row the program wrote
// before that column was filled.
struct PersonaPrueba {
    int tipo = 2;  // 1 owner, 2 tenant, 3 guarantor
    QString apellido;
    QString nombre;
    QString dni;
    QString cuit;  // kept in the apodo column
    QString telefono;
    QString email;
    QString cumpleanos;  // yyyymmdd
    QString condicionIva;
    QString direccion;
    QString ciudad;
};

struct InmueblePrueba {
    qint64 propietario = 0;
    QString calle;
    QString numero;
    QString piso;
    QString depto;
    qint64 propietario2 = 0;
    QString localidad;
    QString cp;
    qint64 administracion = 0;
};

// The defaults are the office's worked example: day 1 start, due on the 10th,
// 5 % commission with invoice A, 0.5 % daily interest, pesos.
struct ContratoPrueba {
    QString codigo = QStringLiteral("1");
    QString codigo2;
    qint64 inmueble = 1;
    qint64 inquilino = 1;
    qint64 inquilino2 = 0;
    qint64 garante1 = 0;
    qint64 garante2 = 0;
    QString comienzo = QStringLiteral("20240101");
    QString vencimiento = QStringLiteral("20251231");
    QString resicion;
    QString diaVencimiento = QStringLiteral("10");
    double montoAdmin = 5;
    TipoMontoAdmin tipoMontoAdmin = TipoMontoAdmin::PorcentajeAlquiler;
    TipoFactura tipoFactura = TipoFactura::A;
    double montoPunitorios = 0.5;
    TipoMontoPunitorios tipoMontoPunitorios = TipoMontoPunitorios::PorcentajeDiario;
    bool pagoAsegurado = false;
    QString simbolo = QStringLiteral("$");
    int usaIcl = 0;  // stored index code, 0 for none
    int frecuencia = 0;  // frecuencia_indexacion
    qint32 tipoReciboInquilino = 0;   // stored codes, 0 as an old row has them
    qint32 tipoReciboPropietario = 0;
};

inline Monto monto(const char *texto)
{
    return *Monto::desdeTexto(QString::fromLatin1(texto));
}

// A stored date yyyymmdd as a calendar date.
inline QDate fecha(const char *aaaammdd)
{
    return QDate::fromString(QString::fromLatin1(aaaammdd), QStringLiteral("yyyyMMdd"));
}

// Writes test rows with the columns the program's loaders read. Every test
// that needs an office's rows builds them here.
class DatosPrueba {
public:
    virtual ~DatosPrueba() = default;
    virtual BaseDatos &db() = 0;

    // One row from column/value pairs; null values are left out.
    qint64 fila(const QString &tabla, const Parametros &valores);

    qint64 persona(const PersonaPrueba &p);
    qint64 campo(int tipo, const QString &nombre);
    void valorCampo(qint64 idcampo, qint64 idpersona, const QString &valor);
    qint64 inmueble(const InmueblePrueba &i);

    // The contract and, when alquiler is above 0, one rent range over its
    // first cuotas periods.
    qint64 contrato(const ContratoPrueba &c = {}, int alquiler = 100000, int cuotas = 24);
    void rango(qint64 idcontrato, int desde, int hasta, int precio, int descuento = 0);
    void servicio(qint64 idcontrato, int idtasa, int mes, double importe, const QString &detalle, bool descontar,
                  int estado = 1);

    // A settlement row as the payment dialog writes it.
    qint64 liquidacion(const TLiquidacion &l);
    // A month's row with the worked example's terms.
    qint64 pago(qint64 idcontrato, const QString &mes, int cuota, const char *alquiler, const char *pagado,
                const char *adicionales = "0", const char *punitorios = "0");
    // A row with just its contract, month and period number (cuota may be null).
    qint64 mesLiquidado(qint64 idcontrato, const QString &mes, const QVariant &cuota = 1,
                        const QString &tabla = QStringLiteral("liquidaciones"));

    qint64 tasa(qint64 idliquidacion, int tipo, int estado, double monto = 0, const QString &vencimiento = {},
                const QString &nota = {});

    // A task of the contract; recordar and recordarGlobal are the stored codes
    // (0, 1 or a date yyyymmdd).
    qint64 tarea(qint64 idcontrato, const QString &fecha, const QString &concepto, const QVariant &recordar = 0,
                 const QVariant &recordarGlobal = 0);
    // An attachment row of the contract as an installation wrote it (the file itself is not made).
    qint64 adjunto(qint64 idcontrato, const QString &nombre, const QString &ruta, qint64 tamano = 0,
                   const QString &tipo = {});

    qint64 contar(const QString &sql, const Parametros &parametros = {});
    // Audit lines written after the line desde: their actions, or each as
    // "accion|idcontrato|idliquidacion".
    QStringList acciones(qint64 desde = 0);
    QStringList historial(qint64 desde = 0);
    qint64 ultimaLineaHistorial();
};

// The builder over a database opened elsewhere.
class DatosEn : public DatosPrueba {
public:
    explicit DatosEn(BaseDatos &db) : m_db(db) {}
    BaseDatos &db() override { return m_db; }

private:
    BaseDatos &m_db;
};

// A current-schema office and its rows.
class OficinaDatos : public OficinaPrueba, public DatosPrueba {
public:
    OficinaDatos() : OficinaPrueba(OficinaPrueba::Base::Actual) {}
    BaseDatos &db() override { return OficinaPrueba::db(); }
};

}  // namespace tenvora::prueba
