/*
 * Holds a person being created or edited. The constructor loads the stored person in Modificacion,
 * keeps the birth date as dd/mm/yyyy text, and lines up one value per custom field of the given
 * kind. personaEnPantalla rebuilds a TPersona from these pieces. aceptar runs the checks, asks its
 * questions and saves a copy, and only after a successful save does that copy replace the editor's
 * person.
 */
#include "records/editorpersona.h"

#include "core/avisador.h"
#include "core/basedatos.h"
#include "core/dmodule1.h"
#include "core/fechas.h"
#include "records/cuit.h"
#include "records/personas.h"

namespace tenvora {

EditorPersona::EditorPersona(TDModule1 &modulo, Modo modo, int idtipopersona, qint64 idpersona)
    : m_modulo(modulo), m_modo(modo), m_tipo(idtipopersona)
{
    BaseDatos &db = modulo.db();
    if (modo == Modo::Modificacion)
        m_persona = ObtenerPersona(db, idpersona).value_or(TPersona());
    // A failed load leaves a default person, so it is treated like an Alta. A person that loaded
    // keeps its own stored kind.
    if (m_persona.id <= 0)
        m_persona.idtipopersona = idtipopersona;
    m_fechaNacimiento = FechaDDMMAAAA(m_persona.fecha_cumpleanos);

    // The fields come from the idtipopersona argument, not from the person's stored kind.
    m_campos = ObtenerCamposPersonalizados(db, idtipopersona);
    m_valores.resize(m_campos.size());
    // Values are matched by field id, and a field with no stored value stays empty. If a field id
    // appears twice, the later value wins.
    for (size_t i = 0; i < m_campos.size(); ++i) {
        for (const TCampoPersonalizadoData &valor : m_persona.camposPersonalizados) {
            if (valor.idcampopersonalizado == m_campos[i].id)
                m_valores[i] = valor.valor;
        }
    }
}

QString EditorPersona::titulo() const
{
    return (m_modo == Modo::Alta ? QStringLiteral("Alta ") : QStringLiteral("Modificación ")) +
           TPersona::nombreTipo(m_tipo);
}

QString EditorPersona::valorCampo(int indice) const
{
    // An out-of-range index reads as empty, and fijarValorCampo ignores it.
    return indice >= 0 && indice < static_cast<int>(m_valores.size()) ? m_valores[indice] : QString();
}

void EditorPersona::fijarValorCampo(int indice, const QString &valor)
{
    if (indice >= 0 && indice < static_cast<int>(m_valores.size()))
        m_valores[indice] = valor;
}

QString EditorPersona::preguntaCorrelacion(const QString &cuit)
{
    return QStringLiteral("El CUIT / CUIL ") + SoloDigitos(cuit) +
           QStringLiteral(" no tiene correlación con el número de documento.") + QStringLiteral("\r") +
           QStringLiteral("¿Desea continuar de todos modos?");
}

TPersona EditorPersona::personaEnPantalla() const
{
    TPersona persona = m_persona;
    // A date that cannot be read shows as no date here; aceptar rejects it instead.
    persona.fecha_cumpleanos = EsFechaValida(m_fechaNacimiento) ? FechaAAAAMMDD(m_fechaNacimiento) : QString();
    persona.camposPersonalizados.clear();
    // The custom list is rebuilt in field order, so stored values for fields outside this kind are
    // dropped.
    for (size_t i = 0; i < m_campos.size(); ++i) {
        TCampoPersonalizadoData valor;
        valor.idpersona = m_persona.id;
        valor.idcampopersonalizado = m_campos[i].id;
        valor.campo = m_campos[i].nombre;
        valor.valor = m_valores[i];
        persona.camposPersonalizados.push_back(std::move(valor));
    }
    return persona;
}

bool EditorPersona::aceptar(Avisador &avisador)
{
    // Either a name or a surname is enough; only when both are blank does the check fail.
    if (m_persona.nombre.trimmed().isEmpty() && m_persona.apellido.trimmed().isEmpty()) {
        avisador.error(kSinNombre);
        return false;
    }
    // A mismatch with the document is only a question, while a badly formed CUIT is a hard error
    // checked after it. So a CUIT can be accepted at the question and still be rejected.
    if (!CUITCorrelacionaConDocumento(m_persona.cuit, m_persona.dni) &&
        !avisador.preguntar(preguntaCorrelacion(m_persona.cuit)))
        return false;
    const QString cuitInvalido = MensajeCUITInvalido(m_persona.cuit);
    if (!cuitInvalido.isEmpty()) {
        avisador.error(cuitInvalido);
        return false;
    }
    // An unreadable date would be stored as garbage or silently dropped.
    const QString fecha = m_fechaNacimiento.trimmed();
    if (!fecha.isEmpty() && !EsFechaValida(fecha)) {
        avisador.error(kFechaInvalida);
        return false;
    }

    TPersona persona = personaEnPantalla();
    persona.fecha_cumpleanos = fecha.isEmpty() ? QString() : FechaAAAAMMDD(fecha);
    // The office's records hold these two bank names with one trailing blank;
    // new saves keep that form so lists and exports stay uniform.
    if (persona.banco.compare(QLatin1String("ciudad"), Qt::CaseInsensitive) == 0 ||
        persona.banco.compare(QLatin1String("provincia"), Qt::CaseInsensitive) == 0)
        persona.banco += QLatin1Char(' ');

    try {
        // Only new persons with a non-blank document are checked for duplicates. The check sits
        // inside the try, so an ErrorSql from it is reported like one from the save.
        if (persona.id <= 0 && !persona.dni.trimmed().isEmpty() && ExistePersona(m_modulo.db(), persona.dni) &&
            !avisador.preguntar(kDocumentoRepetido))
            return false;
        GuardarPersona(m_modulo, persona);
    } catch (const ErrorSql &e) {
        avisador.error(QStringLiteral("No se pudieron guardar los datos de la persona.\r") + e.mensaje());
        return false;
    }
    // The editor takes the saved copy, including the added blank after the bank name.
    m_persona = persona;
    m_guardado = true;
    return true;
}

}  // namespace tenvora
