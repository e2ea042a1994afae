#pragma once

#include "documents/armadorecibo.h"
#include "documents/configuracionrecibos.h"

#include <QString>

#include <functional>
#include <vector>

namespace tenvora {

class Avisador;
class Documento;
class ImpresionRecibo;
class TDModule1;

// "Seleccionar Liquidaciones" without its window: the settlement rows of one
// owner's properties that the tenant paid and that were not yet settled
// with the owner, each ticked, and the owner's receipts of the ticked ones.
// The window and tenvora-cli pendientes-propietario drive it alike.
class SeleccionarLiquidaciones {
public:
    struct Linea {
        qint64 idliquidacion = 0;
        qint64 idcontrato = 0;
        QString periodo;  // "Abril 2024"
        int cuota = 0;
        QString inmueble;
        Monto monto;
        TipoReciboPropietario tipoRecibo = TipoReciboPropietario::AlquilerMenosHonorarios;
        QString textoTipoRecibo;
        bool marcada = true;
    };

    // How the receipts are shown: the preview (true when printed), and the
    // pre-print dialog of the T2 commission receipts (true when accepted).
    struct Ventanas {
        std::function<bool(const Documento &)> mostrar;
        std::function<bool(ImpresionRecibo &)> dialogoT2;
    };

    static inline const QString kExplicacion = QStringLiteral(
        "Seleccione las liquidaciones que desea entregar al propietario.\r\rLuego, cada una, se podra imprimir para "
        "entregar.\rAl imprimir cada liquidacion se marcara como pagada con la fecha actual.\rTambien se genera el "
        "PDF del recibo en cada caso.");
    static inline const QString kNingunaMarcada = QStringLiteral("Debe marcar alguna liquidacion para proceder.");
    static const QStringList &titulosColumnas();  // "Periodo", "Cuota", "Inmueble", "Monto", "Tipo Recibo"
    static constexpr int kAnchos[] = {125, 60, 180, 70, 235};

    SeleccionarLiquidaciones(TDModule1 &modulo, Avisador &avisador, const ConfiguracionRecibos &config,
                             qint64 idpropietario);

    // "Propietario:": surname, name.
    QString propietario() const { return m_propietario; }
    const std::vector<Linea> &lineas() const { return m_lineas; }
    // Reads the list again, every line ticked.
    void cargar();
    void marcar(int linea, bool marcada);
    // "Marcar / Desmarcar Todas": every line the opposite of the first.
    void marcarDesmarcarTodas();

    // "Procesar Seleccionados / Imprimir": the rent receipt of every ticked
    // line, then the T1 commission receipts, then the T2 ones; the list is
    // read again afterwards. Returns the receipts shown.
    std::vector<ReciboEmitido> procesar(const Ventanas &ventanas);

    // The "Tipo Recibo" text of an owner receipt kind.
    static QString textoTipoRecibo(TipoReciboPropietario tipoRecibo);

private:
    std::optional<ReciboEmitido> reciboAlquiler(const Linea &linea, const Ventanas &ventanas);
    std::optional<ReciboEmitido> reciboHonorariosT1(const Linea &linea, const Ventanas &ventanas);
    std::optional<ReciboEmitido> reciboHonorariosT2(const Linea &linea, const Ventanas &ventanas);
    QString guardarCopia(const Documento &documento, const ContextoRecibo &contexto, FamiliaRecibo familia);
    bool importesEnLetras(Monto monto, Monto honorarios);

    TDModule1 &m_modulo;
    Avisador &m_avisador;
    const ConfiguracionRecibos &m_config;
    qint64 m_idpropietario;
    QString m_propietario;
    std::vector<Linea> m_lineas;
};

}  // namespace tenvora
