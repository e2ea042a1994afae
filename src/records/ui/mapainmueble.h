#pragma once

#include <QUrl>

#include <functional>

namespace tenvora {

class ConfiguracionLocal;
class TInmueble;

// "Ver Inmueble en el Mapa": opens the property's address, completed with
// the office's province and country ([Misc] Provincia and Pais), on a map
// page of the system's web browser. Nothing happens for a property without
// a street (false). `abrir` opens the address; the system's handler when empty.
bool VerInmuebleEnMapa(const TInmueble &inmueble, const ConfiguracionLocal &configuracion,
                       const std::function<bool(const QUrl &)> &abrir = {});

}  // namespace tenvora
