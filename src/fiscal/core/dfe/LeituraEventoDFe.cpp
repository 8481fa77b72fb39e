/*
 * Reads event fields by finding a child by local name in Filho and converting its content to the
 * wanted type. The constructor's flags and function pointers carry what differs between models, so
 * the methods hold no model checks.
 */
#include "fiscal/core/dfe/LeituraEventoDFe.h"

#include "fiscal/core/xml/Leitor.h"

namespace qelt::fiscal {

const TVizeXmlNode* TLeitorEventoDFe::Filho(const TVizeXmlNode* no, const char* nome) {
    // A null parent gives null, so reads under an absent optional group need no check.
    return no ? no->Childrens().FindAnyNs(QLatin1String(nome)) : nullptr;
}

QString TLeitorEventoDFe::Texto(const TVizeXmlNode* no, const char* nome) const {
    const QString texto = ObterConteudoTag(Filho(no, nome), tcStr).toString();
    return aparar_ ? texto.trimmed() : texto;
}

int TLeitorEventoDFe::Inteiro(const TVizeXmlNode* no, const char* nome) const {
    return ObterConteudoTag(Filho(no, nome), tcInt).toInt();
}

double TLeitorEventoDFe::Decimal(const TVizeXmlNode* no, const char* nome, TpcnTipoCampo tipo) const {
    return ObterConteudoTag(Filho(no, nome), tipo).toDouble();
}

QDateTime TLeitorEventoDFe::DataHora(const TVizeXmlNode* no, const char* nome) const {
    const QDateTime dh = ObterConteudoTag(Filho(no, nome), tcDatHor).toDateTime();
    // The text is read a second time because ComFuso needs the date as written, offset included.
    return comFuso_ ? ComFuso(dh, Texto(no, nome)) : dh;
}

int TLeitorEventoDFe::CStat(const TVizeXmlNode* no) const {
    // Trimmed whatever aparar_ says.
    return LerCStatResposta(ObterConteudoTag(Filho(no, "cStat"), tcStr).toString().trimmed());
}

QDateTime TLeitorEventoDFe::MomentoResposta(const TVizeXmlNode* no, const char* nome) const {
    return LerDataHoraResposta(ObterConteudoTag(Filho(no, nome), tcStr).toString().trimmed(),
                               QLatin1String(nome));
}

TpcnTpEvento TLeitorEventoDFe::TipoEvento(const TVizeXmlNode* no) const {
    bool ok = false;
    return tipoEvento_(ok, Texto(no, "tpEvento"));
}

} // namespace qelt::fiscal
