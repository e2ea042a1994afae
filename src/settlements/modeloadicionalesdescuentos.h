#pragma once

#include "settlements/adicionaldescuento.h"

#include <QString>
#include <QtGlobal>

#include <vector>

namespace tenvora {

// The items dialog "Carga de Adicionales" / "Carga de Descuentos" without its
// window: the items of one side (para) and one kind (tipo) of a month as rows
// of amount and concept texts, the subtotal and what "Aceptar" hands back.
// It holds eight rows, or more when the month already has more items of that
// kind (a contract may have more recurring services than eight), so that
// "Aceptar" never drops an item it did not show.
class ModeloAdicionalesDescuentos {
public:
    static constexpr int kFilas = 8;
    static constexpr int kFilasReducidas = 3;  // shown until "Mostrar más"

    struct Fila {
        QString monto;
        QString concepto;
    };

    // items: the month's whole list; only those of para and tipo are taken,
    // in list order.
    ModeloAdicionalesDescuentos(int para, int tipo, const QString &mesPago, const QString &simbolo,
                                qint64 idliquidacionPrimera, const ListaAdicionalesDescuentos &items);

    QString titulo() const;        // "Carga de Adicionales" / "Carga de Descuentos"
    QString textoPara() const;     // "Inquilino" / "Propietario"
    QString textoTipo() const;     // "Adicional" / "Descuento"
    QString textoPeriodo() const;  // "Abril 2024"
    static QString etiquetaFila(int fila);  // "Item #1:"
    int para() const { return m_para; }
    int tipo() const { return m_tipo; }

    int cantidadFilas() const { return static_cast<int>(m_filas.size()); }
    const Fila &fila(int i) const { return m_filas.at(static_cast<std::size_t>(i)); }
    // An amount takes digits, one full stop and one minus sign; anything else
    // is refused and the row keeps its text.
    bool setMonto(int i, const QString &texto);
    void setConcepto(int i, const QString &texto);
    void limpiar(int i);  // "X"

    // All rows shown: after "Mostrar más", or from the start with four or more items.
    bool ampliado() const { return m_ampliado; }
    void mostrarMas() { m_ampliado = true; }

    // The symbol, a blank and the sum of the amounts typed (one that is not a
    // number counts as 0).
    QString subtotal() const;

    // "Aceptar": every row with an amount or a concept becomes an item (a
    // blank amount is 0). False with the message when an amount is not a
    // number; the rows stay as typed.
    bool aceptar(QString *error);
    // The items of the last successful aceptar(), under idliquidacionPrimera.
    const ListaAdicionalesDescuentos &items() const { return m_items; }

private:
    int m_para;
    int m_tipo;
    QString m_mesPago;
    QString m_simbolo;
    qint64 m_idliquidacionPrimera;
    std::vector<Fila> m_filas;
    bool m_ampliado = false;
    ListaAdicionalesDescuentos m_items;
};

}  // namespace tenvora
