/*
 * Builds the map address from the property plus the configured province and country. An empty URL
 * returns false without opening anything; otherwise the result comes from the injected opener, or
 * from QDesktopServices when none is given.
 */
#include "records/ui/mapainmueble.h"

#include "core/configuracionlocal.h"
#include "records/inmuebles.h"

#include <QDesktopServices>

namespace tenvora {

bool VerInmuebleEnMapa(const TInmueble &inmueble, const ConfiguracionLocal &configuracion,
                       const std::function<bool(const QUrl &)> &abrir)
{
    const QUrl url = UrlMapaInmueble(inmueble, configuracion.texto(claveini::Provincia),
                                     configuracion.texto(claveini::Pais));
    if (url.isEmpty())
        return false;
    return abrir ? abrir(url) : QDesktopServices::openUrl(url);
}

}  // namespace tenvora
