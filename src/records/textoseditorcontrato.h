/*
 * Holds the contract editor's fixed texts as static inline QString members of a struct with no
 * instances, so each text is defined once in the header. The four static functions build the
 * messages that take values. Line breaks are written into the strings, mostly as "\r" and in a few
 * as "\r\n", and any change to them changes what the user sees.
 */
#pragma once

#include <QString>

namespace tenvora {

// What the contract editor and its folder conflict window say to the user:
// titles, stop messages, questions and help texts, exactly as shown.
struct TextosEditorContrato {
    // Two titles are kept: one for a new contract and the general one.
    static inline const QString kTituloNuevo = QStringLiteral("Nuevo Contrato");
    static inline const QString kTitulo = QStringLiteral("Contratos");

    // The stops of "Aceptar", in the order the checks meet them.
    static inline const QString kFaltaCarpeta = QStringLiteral("Falta elegir un número de carpeta");
    // kDebeFrecuencia below has its own wording for the missing frequency; they are separate
    // strings, and editing one leaves the other as it is.
    static inline const QString kFaltaFrecuencia = QStringLiteral("Falta indicar frecuencia de indexación");
    static inline const QString kConflictoCarpeta = QStringLiteral("Conflicto con el número de carpeta");
    static inline const QString kFaltaInquilino = QStringLiteral("Falta seleccionar inquilino");
    static inline const QString kFaltaInmueble = QStringLiteral("Falta seleccionar inmueble");
    static inline const QString kFaltaComienzo = QStringLiteral("Falta indicar fecha de comienzo");
    static inline const QString kFaltaVencimiento = QStringLiteral("Falta indicar fecha de vencimiento");
    // The three date messages name dd/mm/aaaa as the expected input; only the rescission one
    // allows an empty field.
    static inline const QString kComienzoInvalido =
        QStringLiteral("La fecha de comienzo no es válida. Ingrésela como dd/mm/aaaa.");
    static inline const QString kVencimientoInvalido =
        QStringLiteral("La fecha de vencimiento no es válida. Ingrésela como dd/mm/aaaa.");
    static inline const QString kRescisionInvalida =
        QStringLiteral("La fecha de rescisión no es válida. Ingrésela como dd/mm/aaaa o deje el campo vacío.");
    static inline const QString kVencimientoNoSuperior =
        QStringLiteral("Fecha de vencimiento debe ser superior a fecha de comienzo");
    static inline const QString kDebeFrecuencia = QStringLiteral("Debe indicar frecuencia de indexación");
    static inline const QString kFaltaDiaVencimiento = QStringLiteral("Falta indicar el día de vencimiento de pago");
    static inline const QString kDiaVencimientoInvalido = QStringLiteral("El día de vencimiento es inválido");
    // Split over two lines with "\r"; the second line points the user to the Montos Contrato tab.
    static inline const QString kSinPrecio = QStringLiteral(
        "No tiene precio asignado para el alquiler.\rEn la solapa Montos Contrato puede definir todos los precios.");
    static inline const QString kFaltaMontoAdmin = QStringLiteral("Falta indicar el monto administrativo");
    static inline const QString kFaltaPunitorios = QStringLiteral("Falta indicar el monto de punitorios");
    // Uses "\r\n" for its break, unlike most messages here.
    static inline const QString kFrecuenciasDiferentes =
        QStringLiteral("Existen periodos con frecuencias diferentes a la indicada.\r\nNo debe tener periodos con una "
                       "cantidad de cuotas distinta a la frecuencia.");
    // The message asks for a whole-number deposit.
    static inline const QString kDepositoInvalido =
        QStringLiteral("El depósito de garantía no es válido. Ingrese un monto entero.");
    // The question is worded so that NO cancels the date change and SI keeps it; it ends with
    // "\r\n".
    static inline const QString kPreguntaRenovacion = QStringLiteral(
        "Advertencia!\r\nSe están modificando las fechas de inicio y fin del contrato.\r\n\r\nSi es debido a una "
        "renovación del alquiler, se debe crear un nuevo contrato.\r\nEste registro debe quedar como historial en su "
        "sistema sin alteraciones.\r\n\r\nPara cancelar esta acción, seleccione NO.\r\nPara ignorar esta advertencia y "
        "aceptar cambiar las fechas, seleccione SI.\r\n");
    static inline const QString kContratoInexistente = QStringLiteral("El contrato ya no existe.");
    // Followed by the database's own message.
    static inline const QString kNoSeGuardo = QStringLiteral("No se pudieron guardar los datos del contrato.\r");

    static inline const QString kInicioVacio = QStringLiteral("La fecha de inicio está vacia");
    static inline const QString kPreguntaQuitarRango =
        QStringLiteral("¿Confirma borrar el último período / último precio?");
    static inline const QString kAdvertenciaMoneda =
        QStringLiteral("--- Advertencia ---\rEsta acción modifica la moneda de todas las operaciones futuras y pasadas!");
    // The 21% is part of the text itself.
    static inline const QString kAvisoFacturaAB =
        QStringLiteral("Atención! Factura A o B. Suman 21% de impuesto al total de honorarios.");
    // The help lists three receipt types, T1 to T3, between dashed lines.
    static inline const QString kAyudaRecibos = QStringLiteral(
        "Tipos de Recibo: \r---------------------\rT1 - Tipo 1:  Recibo provisorio, generado por el sistema.\rT2 - Tipo "
        "2:  Recibo oficial, preimpreso. \rT3 - Tipo 3:  Recibo oficial, factura electrónica. \r---------------------");
    static inline const QString kAyudaPagoAsegurado = QStringLiteral(
        "La opción de pago asegurado permite emitir el recibo al propietario sin haber recibido el pago del "
        "inquilino.");

    // The folder conflict window "Conflicto en Nro de Carpeta".
    static inline const QString kTituloConflicto = QStringLiteral("Conflicto en Nro de Carpeta");
    static inline const QString kTextoConflicto =
        QStringLiteral("Atención! \rConflicto en el Número de Carpeta.\rExiste un contrato previo con el mismo número "
                       "y no pueden existir duplicados.");
    // The text ends with "por el siguiente:", so the suggested folder number is meant to follow
    // it, labeled by kEtiquetaSugerencia.
    static inline const QString kTextoSugerencia = QStringLiteral(
        "Si quiere usar el número de carpeta elegido, \rel sistema sugiere cambiar el número de carpeta del contrato en "
        "conflicto\rpor el siguiente:");
    // The inner quotes are escaped, so the label shows "Número de Carpeta" in quotation marks.
    static inline const QString kEtiquetaSugerencia =
        QStringLiteral("Nuevo \"Número de Carpeta\" para contrato en conflicto:");

    // The whole-month question of a new contract (dates as shown).
    static QString preguntaMesEntero(const QString &comienzo, const QString &vencimiento);
    // The question after saving a contract whose last period is 1 to 3 days long.
    static QString preguntaUltimoPeriodo(int dias, const QString &comienzo, const QString &vencimiento);
    // What changing the index explains, for a new or an existing contract.
    static QString avisoCambioIndice(bool conIndice, bool contratoExistente);
    // The invoice type (as listed) that does not suit the owner's tax condition.
    static QString advertenciaFacturaPropietario(const QString &factura, const QString &condicionIva);
};

}  // namespace tenvora
