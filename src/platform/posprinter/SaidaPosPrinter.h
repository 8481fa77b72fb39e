#pragma once
#include "platform/posprinter/PosPrinterTipos.h"

#include <QImage>
#include <QString>

namespace qelt::posprinter {

// What the tag interpreter produces, in order; an ESC/POS writer and the text preview
// each turn it into their own output.
class ISaidaPosPrinter {
public:
    virtual ~ISaidaPosPrinter() = default;
    virtual void Inicio() = 0; // printer reset and the configured spacing and code page
    virtual void Texto(const QString& texto) = 0;
    virtual void NovaLinha() = 0;
    virtual void Alinhamento(TPosAlinhamento alinhamento) = 0;
    virtual void Fonte(const TPosFonte& fonte) = 0;
    virtual void Corte(bool parcial) = 0;
    virtual void AbreGaveta() = 0;
    virtual void Barras(TPosTipoBarras tipo, const QString& dados, const TConfigBarras& config) = 0;
    virtual void QRCode(const QString& dados, const TConfigQRCode& config) = 0;
    virtual void Logo(const TConfigLogo& config) = 0;
    virtual void Imagem(const QImage& imagem) = 0;
};

} // namespace qelt::posprinter
