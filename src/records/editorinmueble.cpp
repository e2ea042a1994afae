/*
 * Keeps the working state of one property being created or edited. In Modificacion the constructor
 * loads the stored property, its administration and its further owners; in Alta, or when the id is
 * not found, every field keeps its default. Owner slots, the further-owner list and the
 * street-number text change only in memory, and importarDe copies chosen groups of fields from
 * another stored property. Only aceptar writes to the database, and it saves copies, so a failed
 * save leaves the editor's fields as they were.
 */
#include "records/editorinmueble.h"

#include "core/avisador.h"
#include "core/basedatos.h"
#include "core/dmodule1.h"
#include "records/inmuebles.h"
#include "records/personas.h"

namespace tenvora {

EditorInmueble::EditorInmueble(TDModule1 &modulo, Modo modo, qint64 idinmueble) : m_modulo(modulo), m_modo(modo)
{
    if (modo != Modo::Modificacion)
        return;
    BaseDatos &db = modulo.db();
    const std::optional<TInmueble> leido = ObtenerInmueble(db, idinmueble);
    if (!leido)
        return;
    m_inmueble = *leido;
    // An idadministracion of 0 or below means none, and a missing row also falls back to a default
    // administration.
    if (m_inmueble.idadministracion > 0)
        m_administracion = ObtenerAdministracion(db, m_inmueble.idadministracion).value_or(TAdministracion());
    // The number is kept as box text, and 0 is shown as an empty box rather than "0".
    m_numero = m_inmueble.numero != 0 ? QString::number(m_inmueble.numero) : QString();
    m_adicionales = ObtenerPropietariosInmueble(db, m_inmueble.id);
}

QString EditorInmueble::nombrePropietario(qint64 idpersona) const
{
    const std::optional<TPersona> persona = ObtenerPersona(m_modulo.db(), idpersona);
    // Empty when ObtenerPersona finds no person for the id.
    return persona ? persona->getApellidoNombre(QStringLiteral(", ")) : QString();
}

bool EditorInmueble::puedeAgregarAdicional(Avisador &avisador) const
{
    // Both slots need positive ids; for example, owner 1 = 5 and owner 2 = 0 warns and returns
    // false.
    if (m_inmueble.idpropietario1 > 0 && m_inmueble.idpropietario2 > 0)
        return true;
    avisador.advertir(kPrimeroPropietarios);
    return false;
}

bool EditorInmueble::agregarAdicional(qint64 idpersona)
{
    // A person may appear only once across the owner slots and the list. For example, with owners
    // 5 and 7 and list {9}, adding 7 or 9 returns false and adding 11 appends it. This method does
    // not itself require both owner slots to be filled.
    if (idpersona <= 0 || idpersona == m_inmueble.idpropietario1 || idpersona == m_inmueble.idpropietario2 ||
        m_adicionales.contains(idpersona))
        return false;
    m_adicionales.append(idpersona);
    return true;
}

QString EditorInmueble::textoPropietariosActuales() const
{
    if (m_adicionales.isEmpty())
        return kSinAdicionales;
    QString texto = kEncabezadoAdicionales;
    for (const qint64 id : m_adicionales) {
        // An id with no stored person is still listed, showing the fields of a default TPersona.
        const TPersona p = ObtenerPersona(m_modulo.db(), id).value_or(TPersona());
        texto += QStringLiteral("Nombre: ") + p.getNombreCompleto() + QStringLiteral("\r\n") + QStringLiteral("CUIT: ") +
                 p.cuit + QStringLiteral("\r\n\r\n");
    }
    return texto;
}

QStringList EditorInmueble::descripcionesAdicionales() const
{
    QStringList lineas;
    // Lines come in list order, so line i describes the owner that borrarAdicional(i) removes.
    for (const qint64 id : m_adicionales) {
        const TPersona p = ObtenerPersona(m_modulo.db(), id).value_or(TPersona());
        lineas << p.getNombreCompleto() + QStringLiteral("  -  CUIT: ") + p.cuit;
    }
    return lineas;
}

bool EditorInmueble::borrarAdicional(int indice, Avisador &avisador)
{
    // An out-of-range index returns false without asking.
    if (indice < 0 || indice >= m_adicionales.size())
        return false;
    const TPersona p = ObtenerPersona(m_modulo.db(), m_adicionales.at(indice)).value_or(TPersona());
    // Answering "No" leaves the list unchanged; a removal is only written by aceptar.
    if (!avisador.preguntar(QStringLiteral("Propietario: ") + p.getNombreCompleto() + QStringLiteral("\r\n") +
                            QStringLiteral("CUIT: ") + p.cuit + QStringLiteral("\r\n\r\n") +
                            QStringLiteral("¿Desea quitarlo de los propietarios adicionales del inmueble?")))
        return false;
    m_adicionales.removeAt(indice);
    return true;
}

void EditorInmueble::importarDe(qint64 idotro, bool datosInmueble, bool datosAdministracion, bool datosEncargado)
{
    BaseDatos &db = m_modulo.db();
    const std::optional<TInmueble> leido = ObtenerInmueble(db, idotro);
    // An unknown id imports nothing, not even the groups that were ticked.
    if (!leido)
        return;
    const TInmueble &otro = *leido;
    if (datosInmueble) {
        // The text fields are copied through member pointers. numero and idclaseinmueble are not
        // QString, so they are handled on their own just below.
        static constexpr QString TInmueble::*kInmueble[] = {&TInmueble::calle,     &TInmueble::piso,
                                                            &TInmueble::depto,     &TInmueble::localidad,
                                                            &TInmueble::cp,        &TInmueble::tipoinmueble,
                                                            &TInmueble::observaciones};
        for (QString TInmueble::*campo : kInmueble)
            m_inmueble.*campo = otro.*campo;
        m_numero = otro.numero != 0 ? QString::number(otro.numero) : QString();
        m_inmueble.idclaseinmueble = otro.idclaseinmueble;
    }
    // The other property's administration is read only when at least one of the two groups is
    // ticked.
    if (!datosAdministracion && !datosEncargado)
        return;
    // A missing administration gives a default one, whose fields then replace the ticked groups
    // here.
    const TAdministracion a = ObtenerAdministracion(db, otro.idadministracion).value_or(TAdministracion());
    static constexpr QString TAdministracion::*kAdministrador[] = {
        &TAdministracion::administrador,           &TAdministracion::administrador_telefono_1,
        &TAdministracion::administrador_telefono_2, &TAdministracion::administrador_telefono_3,
        &TAdministracion::email,                   &TAdministracion::direccion,
        &TAdministracion::cp,                      &TAdministracion::cta_bancaria};
    // Each tick copies only its own list of fields; every other member of m_administracion keeps
    // its value.
    static constexpr QString TAdministracion::*kEncargado[] = {
        &TAdministracion::encargado, &TAdministracion::encargado_telefono_1, &TAdministracion::encargado_telefono_2,
        &TAdministracion::encargado_telefono_3};
    if (datosAdministracion) {
        for (QString TAdministracion::*campo : kAdministrador)
            m_administracion.*campo = a.*campo;
    }
    if (datosEncargado) {
        for (QString TAdministracion::*campo : kEncargado)
            m_administracion.*campo = a.*campo;
    }
}

bool EditorInmueble::aceptar(Avisador &avisador)
{
    // The checks run in order, owner 1 first and then the street; a street made only of blanks
    // counts as empty.
    if (m_inmueble.idpropietario1 <= 0) {
        avisador.error(kSinPropietario);
        return false;
    }
    if (m_inmueble.calle.trimmed().isEmpty()) {
        avisador.error(kSinCalle);
        return false;
    }
    // GuardarInmueble receives copies, and they become the editor's state only if no ErrorSql is
    // thrown.
    TInmueble inmueble = m_inmueble;
    TAdministracion administracion = m_administracion;
    // The number text is turned into a number only here, at save time.
    inmueble.numero = TInmueble::numeroDeTexto(m_numero);
    try {
        GuardarInmueble(m_modulo, inmueble, administracion, m_adicionales);
    } catch (const ErrorSql &e) {
        avisador.error(QStringLiteral("No se pudieron guardar los datos del inmueble.\r") + e.mensaje());
        return false;
    }
    m_inmueble = inmueble;
    m_administracion = administracion;
    m_guardado = true;
    return true;
}

}  // namespace tenvora
