/*
 * Wires the event holders of blocks 0, D and E to the block writers. Each constructor gives every
 * TEventoLigado the address of one event in the block, and a later assignment to the holder's
 * property copies the handler through that address. The block must therefore still exist whenever
 * a handler is assigned. Taking member addresses needs the complete block classes, which the
 * header only declares.
 */
#include "sped/EventsBloco.h"

#include "sped/EFDBloco_0_Class.h"
#include "sped/EFDBloco_D_Class.h"
#include "sped/EFDBloco_E_Class.h"

namespace qelt::sped {

// Pairs are matched by name alone: the events share one type, so a swapped pair would compile and
// send a handler to the wrong register or phase.
TEventsBloco_0::TEventsBloco_0(TVizeSPEDFiscal* AOwner, TBloco_0& b)
    : TEventsBloco(AOwner, QStringLiteral("EventsBloco_0")),
      OnBeforeWriteRegistro0000(&b.OnBeforeWriteRegistro0000),
      OnBeforeWriteRegistro0200(&b.OnBeforeWriteRegistro0200),
      OnBeforeWriteRegistro0206(&b.OnBeforeWriteRegistro0206),
      OnBeforeWriteRegistro0500(&b.OnBeforeWriteRegistro0500),
      OnBeforeWriteRegistro0600(&b.OnBeforeWriteRegistro0600),
      OnBeforeWriteRegistro0990(&b.OnBeforeWriteRegistro0990), OnWriteRegistro0000(&b.OnWriteRegistro0000),
      OnWriteRegistro0200(&b.OnWriteRegistro0200), OnWriteRegistro0206(&b.OnWriteRegistro0206),
      OnWriteRegistro0500(&b.OnWriteRegistro0500), OnWriteRegistro0600(&b.OnWriteRegistro0600),
      OnWriteRegistro0990(&b.OnWriteRegistro0990), OnAfterWriteRegistro0000(&b.OnAfterWriteRegistro0000),
      OnAfterWriteRegistro0200(&b.OnAfterWriteRegistro0200),
      OnAfterWriteRegistro0206(&b.OnAfterWriteRegistro0206),
      OnAfterWriteRegistro0500(&b.OnAfterWriteRegistro0500),
      OnAfterWriteRegistro0600(&b.OnAfterWriteRegistro0600),
      OnAfterWriteRegistro0990(&b.OnAfterWriteRegistro0990) {}

// Construction installs no handler; the block's own events stay as they are until a property is
// assigned.
TEventsBloco_D::TEventsBloco_D(TVizeSPEDFiscal* AOwner, TBloco_D& b)
    : TEventsBloco(AOwner, QStringLiteral("EventsBloco_D")),
      OnBeforeWriteRegistroD100(&b.OnBeforeWriteRegistroD100),
      OnBeforeWriteRegistroD110(&b.OnBeforeWriteRegistroD110),
      OnBeforeWriteRegistroD510(&b.OnBeforeWriteRegistroD510), OnWriteRegistroD100(&b.OnWriteRegistroD100),
      OnWriteRegistroD110(&b.OnWriteRegistroD110), OnWriteRegistroD510(&b.OnWriteRegistroD510),
      OnAfterWriteRegistroD100(&b.OnAfterWriteRegistroD100),
      OnAfterWriteRegistroD110(&b.OnAfterWriteRegistroD110),
      OnAfterWriteRegistroD510(&b.OnAfterWriteRegistroD510) {}

// Register E990 is the one register of this block with events here.
TEventsBloco_E::TEventsBloco_E(TVizeSPEDFiscal* AOwner, TBloco_E& b)
    : TEventsBloco(AOwner, QStringLiteral("EventsBloco_E")),
      OnBeforeWriteRegistroE990(&b.OnBeforeWriteRegistroE990), OnWriteRegistroE990(&b.OnWriteRegistroE990),
      OnAfterWriteRegistroE990(&b.OnAfterWriteRegistroE990) {}

} // namespace qelt::sped
