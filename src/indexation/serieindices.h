#pragma once

#include "indexation/indice.h"
#include "records/codigoscontrato.h"

#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace tenvora {

class BaseDatos;

// What distinguishes the three series: where they are stored, their names
// and how their values are used.
struct DescripcionSerie {
    TipoIndice tipo;
    QString tabla;   // the series table
    QString nombre;  // "ICL", "Casa Propia", "IPC"
    QString sigla;   // "ICL", "CP", "IPC"
    int decimales;   // values are rounded to these when a series is loaded
    bool mensual;    // one value per month, dated yyyymm01; ICL has one per day
    QString encabezado;      // heading of the list of contracts to index
    QString tituloPropuesta;  // caption of the new-range screen
    QString lineaAviso;       // its line in the start-up notice
};

inline constexpr std::array<TipoIndice, 3> kSeriesIndices = {TipoIndice::ICL, TipoIndice::CasaPropia, TipoIndice::IPC};

// One of the three series (not Ninguno, nor a code an old file may hold).
bool EsSerieIndices(TipoIndice tipo);

// The description of one of the three series. Raises std::invalid_argument
// for TipoIndice::Ninguno or a code outside the three.
const DescripcionSerie &Serie(TipoIndice tipo);
// The series named by its sigla ("ICL", "CP", "IPC"), case ignored; empty otherwise.
std::optional<TipoIndice> SerieDeSigla(const QString &sigla);

// An index value as text: the shortest form that reads back as the same
// double, with a full stop ("4", "1.0234", "-0.3").
QString TextoValorIndice(double valor);

// A change in percent as the screens show it: two decimals at most and " %" ("132.5 %", "0 %").
QString TextoVariacion(double porcentaje);

// One series read whole, ordered by fecha, for one computation. Values are
// rounded as they are read (two decimals for ICL, four for the monthly
// series), so every computation sees the same figures. Dates are stored
// dates; "months from A to B" are the calendar months from A's month to B's,
// both included, none when A's month is after B's. Date texts that are not
// dates raise ErrorConversion.
class SerieIndices {
public:
    virtual ~SerieIndices() = default;

    const DescripcionSerie &descripcion() const { return Serie(m_tipo); }

    // The value stored for exactly that date; 0 when there is none.
    double getValor(const QString &fecha) const;
    // getValor rounded to six decimals.
    double getIndice(const QString &fecha) const;
    // The coefficient that updates a rent from fechaOrigen to fechaFin; 0
    // when a value it needs is missing.
    virtual double getIndiceCalculado(const QString &fechaOrigen, const QString &fechaFin) const = 0;
    // The values getIndiceCalculado uses, with their dates, in date order.
    virtual std::vector<std::pair<QString, double>> getIndicesConFecha(const QString &fechaOrigen,
                                                                       const QString &fechaFin) const = 0;
    // "(dd/mm/yyyy : valor)" per value, one a line (\r\n between them).
    QString getIndicesConFechaString(const QString &fechaOrigen, const QString &fechaFin) const;
    // The dates getIndiceCalculado needs and the series lacks, in date order.
    virtual QStringList fechasFaltantes(const QString &fechaOrigen, const QString &fechaFin) const = 0;
    // What was used between two dates, as the screens show it on a double
    // click: both ends with their values, then every value used.
    QString textoDetalle(const QString &fechaOrigen, const QString &fechaFin) const;
    // "falta el valor del índice ICL del 29/02/2024" (or "faltan los valores
    // ... de: ..."): the missing values that left a coefficient at 0; empty
    // when none is missing.
    QString textoFaltantes(const QString &fechaOrigen, const QString &fechaFin) const;
    // The latest date stored; empty for an empty series.
    QString getUltimaFecha() const;
    bool contiene(const QString &fecha) const { return buscar(fecha) != nullptr; }

protected:
    SerieIndices(BaseDatos &db, TipoIndice tipo);
    const TIndice *buscar(const QString &fecha) const;

private:
    TipoIndice m_tipo;
    std::vector<TIndice> m_lista;
};

// ICL: a level per day; a rent is updated by the ratio of two levels.
class TListaICL : public SerieIndices {
public:
    explicit TListaICL(BaseDatos &db) : SerieIndices(db, TipoIndice::ICL) {}
    // getValor(fin) / getValor(origen) rounded to six decimals.
    double getIndiceCalculado(const QString &fechaOrigen, const QString &fechaFin) const override;
    std::vector<std::pair<QString, double>> getIndicesConFecha(const QString &fechaOrigen,
                                                               const QString &fechaFin) const override;
    QStringList fechasFaltantes(const QString &fechaOrigen, const QString &fechaFin) const override;
};

// A series with one value per month: every month of the range counts.
class SerieMensual : public SerieIndices {
public:
    // getIndice of each month, keyed yyyymm01.
    std::vector<std::pair<QString, double>> getIndicesConFecha(const QString &fechaOrigen,
                                                               const QString &fechaFin) const override;
    // The months of the range without a stored value.
    QStringList fechasFaltantes(const QString &fechaOrigen, const QString &fechaFin) const override;

protected:
    using SerieIndices::SerieIndices;
    // yyyymm01 of every month from fechaOrigen's to fechaFin's.
    static QStringList meses(const QString &fechaOrigen, const QString &fechaFin);
};

// Casa Propia: a monthly coefficient; a rent is updated by their product.
class TListaCP : public SerieMensual {
public:
    explicit TListaCP(BaseDatos &db) : SerieMensual(db, TipoIndice::CasaPropia) {}
    // The product of the months' coefficients rounded to six decimals; 1
    // for no months, 0 when a month is missing.
    double getIndiceCalculado(const QString &fechaOrigen, const QString &fechaFin) const override;
};

// IPC: a monthly variation in percent; a rent is updated by the compound
// variation of the months.
class TListaIPC : public SerieMensual {
public:
    explicit TListaIPC(BaseDatos &db) : SerieMensual(db, TipoIndice::IPC) {}
    // The product of (1 + value / 100) over the months, not rounded; 1 for
    // no months. A month without a value gives 0: counting it as no change
    // would leave the rent below the index for good.
    double getIndiceCalculado(const QString &fechaOrigen, const QString &fechaFin) const override;
};

// The series of that kind, loaded from the office's database.
std::unique_ptr<SerieIndices> CargarSerie(BaseDatos &db, TipoIndice tipo);

// The values stored between two dates, both included, as they are stored
// (not rounded), in date order. An empty desde or hasta leaves that end open.
std::vector<TIndice> ValoresGuardados(BaseDatos &db, TipoIndice tipo, const QString &desde, const QString &hasta);

}  // namespace tenvora
