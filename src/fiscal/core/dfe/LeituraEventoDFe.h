#pragma once
#include "fiscal/core/tabelas/ConversaoDFe.h"
#include "fiscal/core/xml/MensagensLeitura.h"

#include <QDateTime>
#include <QString>

namespace qelt::fiscal {

// How a model reads the fields of its event messages: the first child of a local name in any
// namespace (absent: empty text, 0, a null date-time). The CT-e trims its texts and keeps
// the offset written with a date-time; the NF-e takes them as they come. The authority's
// answers are read strictly by both.
class TLeitorEventoDFe {
public:
    using TAmbiente = TpcnTipoAmbiente (*)(const QString&);
    using TTipoEvento = TpcnTpEvento (*)(bool& ok, const QString&);

    constexpr TLeitorEventoDFe(bool aparar, bool comFuso, TAmbiente ambiente, TTipoEvento tipoEvento)
        : aparar_(aparar), comFuso_(comFuso), ambiente_(ambiente), tipoEvento_(tipoEvento) {}

    static const TVizeXmlNode* Filho(const TVizeXmlNode* no, const char* nome);
    QString Texto(const TVizeXmlNode* no, const char* nome) const;
    int Inteiro(const TVizeXmlNode* no, const char* nome) const;
    double Decimal(const TVizeXmlNode* no, const char* nome, TpcnTipoCampo tipo) const;
    QDateTime DataHora(const TVizeXmlNode* no, const char* nome) const;
    // What the authority answers: its cStat a positive number, its time with the offset.
    int CStat(const TVizeXmlNode* no) const;
    QDateTime MomentoResposta(const TVizeXmlNode* no, const char* nome) const;
    TpcnTipoAmbiente Ambiente(const TVizeXmlNode* no) const { return ambiente_(Texto(no, "tpAmb")); }
    TpcnTpEvento TipoEvento(const TVizeXmlNode* no) const;
    // A code through its table: a text outside it gives the table's answer for it.
    template <typename T, typename Conversao>
    T Codigo(const TVizeXmlNode* no, const char* nome, Conversao c) const {
        bool ok = false;
        return c(ok, Texto(no, nome));
    }

private:
    bool aparar_;
    bool comFuso_;
    TAmbiente ambiente_;
    TTipoEvento tipoEvento_;
};

// The fields of one event's result (infEvento of retEvento) every model reads alike; the
// key, the text and the model's own fields are the model's.
template <class TRet> void LerResultadoEventoDFe(const TLeitorEventoDFe& l, const TVizeXmlNode* e, TRet& r) {
    r.Id = AtributoAparado(e, QStringLiteral("Id"));
    r.tpAmb = l.Ambiente(e);
    r.verAplic = l.Texto(e, "verAplic");
    r.cOrgao = l.Inteiro(e, "cOrgao");
    r.cStat = l.CStat(e);
    r.xMotivo = l.Texto(e, "xMotivo");
    r.tpEvento = l.TipoEvento(e);
    r.xEvento = l.Texto(e, "xEvento");
    r.nSeqEvento = l.Inteiro(e, "nSeqEvento");
    r.CNPJDest = l.Texto(e, "CNPJDest");
    r.dhRegEvento = l.MomentoResposta(e, "dhRegEvento");
    r.nProt = l.Texto(e, "nProt");
}

// The failed delivery attempt of a detail, read alike by every model.
template <class TDet, class TMotivo>
void LerTentativaEntregaDFe(const TLeitorEventoDFe& l, const TVizeXmlNode* g, TDet& d, TMotivo motivo) {
    d.dhTentativaEntrega = l.DataHora(g, "dhTentativaEntrega");
    d.nTentativa = l.Inteiro(g, "nTentativa");
    d.tpMotivo = l.Codigo<decltype(d.tpMotivo)>(g, "tpMotivo", motivo);
    d.xJustMotivo = l.Texto(g, "xJustMotivo");
    d.hashTentativaEntrega = l.Texto(g, "hashTentativaEntrega");
    d.dhHashTentativaEntrega = l.DataHora(g, "dhHashTentativaEntrega");
}

// The head of an event read back from its text, as every model's event carries it; the
// identifier and the key are the model's.
template <class TInf> void CopiarCabecalhoEventoDFe(const TInf& de, TInf& para) {
    para.SetcOrgao(de.cOrgao());
    para.tpAmb = de.tpAmb;
    para.CNPJ = de.CNPJ;
    para.dhEvento = de.dhEvento;
    para.tpEvento = de.tpEvento;
    para.nSeqEvento = de.nSeqEvento;
    para.versaoEvento = de.versaoEvento;
}

template <class TDet> void CopiarTentativaEntregaDFe(const TDet& de, TDet& para) {
    para.dhTentativaEntrega = de.dhTentativaEntrega;
    para.nTentativa = de.nTentativa;
    para.tpMotivo = de.tpMotivo;
    para.xJustMotivo = de.xJustMotivo;
    para.hashTentativaEntrega = de.hashTentativaEntrega;
    para.dhHashTentativaEntrega = de.dhHashTentativaEntrega;
}

} // namespace qelt::fiscal
