#pragma once

#include "core/impuestos.h"
#include "records/contrato.h"
#include "settlements/adicionaldescuento.h"
#include "settlements/liquidacion.h"
#include "settlements/modeloadicionalesdescuentos.h"
#include "settlements/modelorecuperarnota.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>
#include <functional>
#include <optional>

namespace tenvora {

class Avisador;
class TDModule1;

// The payment dialog "Nueva Liquidación" without its window: a new payment
// ("alta", the month's first row or a "Liquidación Secundaria") or the edit of
// a row ("mod"). It holds the boxes' texts as the user sees them, applies the
// boxes' input rules, proposes the month's amounts when the month changes,
// keeps the month's extras and discounts, builds the automatic notes, and on
// "Aceptar" reads everything into a TLiquidacion and saves it in one
// transaction. Messages and questions go through the Avisador; the window
// and tenvora-cli drive the same object.
class ModeloNuevaLiquidacion {
public:
    enum class Modo { Alta, Mod };

    // The boxes of the dialog.
    enum class Campo {
        MontoAlquiler,
        MontoAdmin,       // commission value, "% Adm" / "$ Adm"
        Punitorios,
        DiasPunitorios,
        MontoPunitorios,  // interest rate, "% Pun" / "$ Pun"
        AdicionalesInquilino,
        DescuentosInquilino,
        AdicionalesPropietario,
        DescuentosPropietario,
        MontoPagado,
        FechaInquilino,
        FechaPropietario,
        NotasInquilino,  // typed notes
        NotasInquilinoAuto,
        NotasPropietario,
        NotasPropietarioAuto,
        NotasInternas,
    };
    static constexpr int kCantidadCampos = 17;

    // The short input box of "N Meses": the texts of its caption and prompt
    // and the initial value; nothing when cancelled.
    using PedirTexto =
        std::function<std::optional<QString>(const QString &titulo, const QString &etiqueta, const QString &inicial)>;

    struct Opciones {
        TImpuestos impuestos;    // names of the kinds, for the concepts of default extras
        QString simbolo;         // currency symbol shown and written in notes
        bool punitoriosDesdeInicio = false;
        PedirTexto pedirTexto;   // without it "N Meses" does nothing
    };

    // Texts of the dialog.
    static inline const QString kTituloVentana = QStringLiteral("Nueva Liquidación");
    static inline const QString kAdvertenciaLineasLargas = QStringLiteral("(Advertencia! lineas largas no se imprimen)");
    static inline const QString kFaltanDias =
        QStringLiteral("Debe ingresar la cantidad de dias para calcular los punitorios.");
    static inline const QString kErrorCalculoPunitorios = QStringLiteral("Error en los datos para calcular el monto.");
    static inline const QString kPreguntaCopiarAPropietario = QStringLiteral("Copiar notas del Inquilino al Propietario?");
    static inline const QString kPreguntaCopiarAInquilino = QStringLiteral("Copiar notas del Propietario al Inquilino?");
    static constexpr int kLargoLineaImprimible = 60;

    ModeloNuevaLiquidacion(TDModule1 &modulo, Avisador &avisador, TContrato contrato, Opciones opciones);

    // The contract with its schedule and the office's options as the screens
    // use them (names of the kinds, the contract's currency symbol or the
    // office's). Empty when the contract does not exist.
    static std::optional<ModeloNuevaLiquidacion> paraContrato(TDModule1 &modulo, Avisador &avisador, qint64 idcontrato,
                                                              bool punitoriosDesdeInicio, PedirTexto pedirTexto = {});

    // The three ways the dialog opens. -----------------------------------------
    // "Nuevo Pago / Liquidación": a new payment, proposed for the current month.
    void abrirNuevoPago();
    // "Agregar Liquidación Secundaria": a further payment of mesPago, whose
    // month cannot be changed.
    void abrirSecundaria(const QString &mesPago);
    // "Editar": the row idliquidacion. False when there is no such row.
    bool abrirEdicion(qint64 idliquidacion);

    // State -------------------------------------------------------------------
    Modo modo() const { return m_modo; }
    QString textoModo() const { return m_modo == Modo::Alta ? QStringLiteral("alta") : QStringLiteral("mod"); }
    QString titulo() const { return m_titulo; }
    const TContrato &contrato() const { return m_contrato; }
    qint64 idcontrato() const { return m_contrato.id; }
    // Where the dialog's questions and messages go; the window shows its own errors there too.
    Avisador &avisador() const { return m_avisador; }
    qint64 idliquidacion() const { return m_idliquidacion; }
    qint64 idliquidacionPrimera() const { return m_idliquidacionPrimera; }
    const TLiquidacion &liquidacionInicial() const { return m_liquidacionInicial; }
    const ListaAdicionalesDescuentos &listaAdicionalesDescuentosCompleta() const { return m_items; }
    int modoCierre() const { return m_modoCierre; }
    const QString &simbolo() const { return m_opciones.simbolo; }

    // "Periodo a liquidar:"
    int mes() const { return m_mes; }    // 1..12
    int anio() const { return m_anio; }
    QString mesPago() const;             // yyyymm
    static QStringList meses();          // "Enero" .. "Diciembre"
    const QList<int> &anios() const { return m_anios; }
    bool periodoHabilitado() const { return m_periodoHabilitado; }

    QString texto(Campo campo) const { return m_textos.at(static_cast<std::size_t>(campo)); }
    // Whether the box takes input now (the month's amounts after "Modificar
    // Montos del Mes", a kind's total only while it has no items).
    bool habilitado(Campo campo) const;
    // Types into a box. False, and the box unchanged, when the text breaks the
    // box's rule: amounts take digits, one full stop and one minus sign; the
    // commission and the rate digits and one full stop; the days digits; the
    // automatic notes are not typed into. Typed notes refresh their warning.
    bool setTexto(Campo campo, const QString &texto);
    static bool admiteTexto(Campo campo, const QString &texto);

    TipoMontoAdmin tipoMontoAdmin() const { return m_tipoMontoAdmin; }
    TipoMontoPunitorios tipoMontoPunitorios() const { return m_tipoMontoPunitorios; }
    TipoFactura tipoFacturaHonorarios() const { return m_tipoFacturaHonorarios; }
    QString etiquetaAdmin() const;       // "% Adm" or the symbol and " Adm"
    QString etiquetaPunitorios() const;  // "% Pun" or the symbol and " Pun"

    // The read-only panel: symbol, a blank and the value of the six amounts,
    // until "Modificar Montos del Mes" replaces it with the boxes.
    bool montosEditables() const { return m_montosEditables; }
    QString textoPanel(Campo campo) const;
    bool panelSecundariaVisible() const { return m_panelSecundaria; }
    bool alertaPunitorios() const;     // " Verificar Punitorios "
    QString hintPunitorios() const { return m_hintPunitorios; }

    // The "..." button of a kind: "(n)" with its items as hint, or "...".
    QString textoBotonItems(int para, int tipo) const;
    QString hintBotonItems(int para, int tipo) const;

    QString tituloSolapaNotas() const;          // " Notas - Inquilino / Propietario" (+ " * ")
    QString tituloSolapaNotasInternas() const;  // " Notas Internas " (+ " * ")
    QString advertenciaNotasInquilino() const;  // kAdvertenciaLineasLargas or empty
    QString advertenciaNotasPropietario() const;
    static QString AdvertenciaLineasLargas(const QString &texto);

    // Actions -----------------------------------------------------------------
    // Month and year lists and the two buttons (December <-> January changes
    // the year); each change proposes the month again. Only in "alta" with
    // the period enabled; false otherwise.
    bool setMes(int mes);
    bool setAnio(int anio);
    bool atrasarMes();
    bool avanzarMes();
    // Both at once, as the command line gives them; false for a key that is
    // not a month of the year list.
    bool fijarPeriodo(const QString &mesPago);

    void modificarMontosDelMes();
    // The interest button: the amount for the days typed.
    void calcularPunitorios();
    // The button beside "Monto Pagado:": what the month still owes.
    void completarMontoPagado();
    void fijarHoy(Campo fecha);
    // The date the picker starts on: the box's date when it holds one, else today.
    QDate fechaParaSelector(Campo fecha) const;
    void fijarFecha(Campo fecha, const QDate &dia);

    // "..." of a kind: the items dialog's model; hand it back after its
    // "Aceptar" to replace the items of that kind.
    ModeloAdicionalesDescuentos modeloItems(int para, int tipo) const;
    void aplicarItems(const ModeloAdicionalesDescuentos &items);

    // "1 Mes" (nMeses false) and "N Meses".
    void cargarNotaAnterior(TipoNota tipo, bool nMeses);
    // "...": the earlier-notes dialog's model; usarNota copies its choice.
    ModeloRecuperarNota modeloRecuperarNota(TipoNota tipo) const;
    void usarNota(TipoNota tipo, const QString &nota);
    // "  Copiar Notas" and the opposite button, after their questions.
    void copiarNotasInquilinoAPropietario();
    void copiarNotasPropietarioAInquilino();

    // "Aceptar": reads the boxes into a settlement (LeerDialogoLiquidacion)
    // and saves it. False, with the message shown and nothing written, when
    // a box does not convert or the database refuses; the dialog stays as it
    // is. True sets modoCierre 1 and, in "alta", idliquidacion to the new row.
    bool guardar();
    // The settlement "Aceptar" would write; raises ErrorConversion with the
    // message of the first box that does not convert.
    TLiquidacion LeerDialogoLiquidacion() const;

private:
    QString &ref(Campo campo) { return m_textos.at(static_cast<std::size_t>(campo)); }
    void cambioDeMes();
    void refrescarItemsYNotas();
    void calcularDiasPunitorios();
    const TLiquidacion *primeraDelMes(const QString &mesPago) const;
    int contarItems(int para, int tipo) const;
    static Campo campoDeItems(int para, int tipo);
    QList<int> listaAnios(int anioExtra) const;

    TDModule1 &m_modulo;
    Avisador &m_avisador;
    TContrato m_contrato;
    Opciones m_opciones;
    ListaLiquidaciones m_liquidaciones;  // the contract's rows as the dialog opened

    Modo m_modo = Modo::Alta;
    QString m_titulo;
    qint64 m_idliquidacion = 0;
    qint64 m_idliquidacionPrimera = 0;
    TLiquidacion m_liquidacionInicial;
    ListaAdicionalesDescuentos m_items;
    int m_modoCierre = 0;

    int m_mes = 1;
    int m_anio = 2000;
    QList<int> m_anios;
    bool m_periodoHabilitado = true;
    std::array<QString, kCantidadCampos> m_textos;
    TipoMontoAdmin m_tipoMontoAdmin = TipoMontoAdmin::PorcentajeAlquiler;
    TipoMontoPunitorios m_tipoMontoPunitorios = TipoMontoPunitorios::PorcentajeDiario;
    TipoFactura m_tipoFacturaHonorarios = TipoFactura::Ninguna;
    bool m_montosEditables = false;
    bool m_panelSecundaria = false;
    QString m_hintPunitorios;
    bool m_notasConTexto = false;
    bool m_notasInternasConTexto = false;
};

}  // namespace tenvora
