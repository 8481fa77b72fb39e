#pragma once
#include "fiscal/core/xml/Leitor.h"
#include "fiscal/nfe/modelo/NFe.h"
#include "fiscal/nfe/xml/LeituraXmlNFe.h"

#include <QDateTime>
#include <QString>
#include <algorithm>
#include <initializer_list>

namespace qelt::fiscal::nfe {

// Reads the text of an NF-e or NFC-e (layouts 2.00 to 4.00) into the model by tag text,
// without a document tree and without validation: a bare NFe, an nfeProc or any text
// holding an infNFe with Id and versao. The caller puts the text, its NF-e namespace
// declarations removed, into Leitor.Arquivo. Reading does not reset the model: groups
// found overwrite what they fill, absent ones leave it, and each list read is emptied
// first.
class TNFeR {
public:
    explicit TNFeR(TNFe& AOwner) : NFe(AOwner) {}
    TNFeR(const TNFeR&) = delete;
    TNFeR& operator=(const TNFeR&) = delete;

    TLeitor Leitor;
    TNFe& NFe;
    // A note has its emission time, its issuer and its items; false reads a fragment of one.
    bool ExigirGrupos = true;

    // True, or raises: a missing Id or versao of infNFe, no ide, a number that is not one,
    // a bad item number, tpGuia, retTransp cMunFG or forDia dia, a processed note without a
    // complete protocol, a note without dhEmi, emit or det. What was read before a failure
    // stays in the model.
    bool LerXml();

private:
    double versao_ = 0;
    TLeituraXmlNFe Campos{Leitor};

    // Field readers of the current group (Leitor.Grupo).
    QString Str(const QString& tag) const { return Campos.Str(tag); }
    QString Esp(const QString& tag) const { return Campos.Esp(tag); }
    int Int(const QString& tag) const { return Campos.Int(tag); }
    double Dec(const QString& tag) const { return Campos.Dec(tag); }
    QDateTime Dat(const QString& tag) const { return Campos.Dat(tag); }
    QDateTime DatHor(const QString& tag) const { return Campos.DatHor(tag); }
    QDateTime Hor(const QString& tag) const { return Campos.Hor(tag); }
    QString CNPJCPF() const { return Leitor.rCampoCNPJCPF(); }
    bool Extrair(int nivel, const QString& tag, int item = 1) {
        const bool achou = !Leitor.rExtrai(nivel, tag, QString(), item).isEmpty();
        if (achou && item > 1) LimitarOcorrencias(tag, item);
        return achou;
    }
    // Raises when the item-th element of a list passes the most the layout allows.
    static void LimitarOcorrencias(const QString& tag, int item);
    void Voltar(int nivel) { Leitor.Grupo = Leitor.Nivel(nivel); }

    // The rows of the version the layout requires (`oc`) must be in the current group, as the
    // reader would take a missing one for 0 or empty; `fora` names rows the table marks
    // required that the schema lets go (written on a condition). Fragments are not checked.
    template <class G>
    void ExigirCampos(const QString& grupo, const TTabelaNFe<G>& tabela,
                      std::initializer_list<QStringView> fora = {}) const {
        if (!ExigirGrupos) return;
        for (const auto& c : tabela) {
            if (c.oc != 1 || !c.Em(versao_, ucLeitura)) continue;
            if (std::find(fora.begin(), fora.end(), QLatin1StringView(c.tag)) != fora.end()) continue;
            ExigirCampo(grupo, c.Tag(), c.Descricao());
        }
    }
    void ExigirCampo(const QString& grupo, const QString& tag, const QString& descricao = {}) const;

    void LerIdentificacao();
    void LerIde();
    void LerNFref();
    void LerEmit();
    void LerAvulsa();
    void LerDest();
    void LerLocais();
    void LerAutXML();

    void LerItens();
    void LerItem(TDetCollectionItem& det);
    void LerProd(TProd& p);
    void LerListasProd(TProd& p);
    void LerComb(TComb& c);
    // Each entry of a list, read by its table; the list emptied first.
    template <class L, class G>
    void LerListaCampos(int nivel, const QString& tag, L& lista, const TTabelaNFe<G>& campos) {
        lista.Clear();
        for (int n = 1; Extrair(nivel, tag, n); ++n)
            LerCampos(Campos, campos, *lista.New());
    }
    void LerImposto(TDetCollectionItem& det);
    void LerICMS(TICMS& c);
    void LerIPI(TIPI& ipi);
    void LerPISCOFINS(TImposto& imp);
    void LerISSQN(TISSQN& s);
    void LerDevolEObs(TDetCollectionItem& det);
    // Consumption-tax reform groups (item and totals).
    void LerReforma(TImposto& imp);
    template <class G> void LerTributoIBSCBS(const QString& tag, const TTabelaNFe<G>& tabela, G& g);
    void LerCredPres(int nivel, const QString& tag, TgIBSCBSCredPres& c, int cCredPres);
    void LerTotaisReforma();

    void LerTotal();
    void LerTransp();
    void LerCobr();
    void LerPag();
    void LerInfAdic();
    void LerGruposFinais();
    void LerAssinatura();
    void LerAgropecuario();
    void LerProtNFe();
};

// Whole number of a text that must hold one (an item number, a city code, a day);
// raises for an empty or non-numeric text.
int InteiroObrigatorioNFe(const QString& texto);

} // namespace qelt::fiscal::nfe
