/*
 * Holds the data of a DF-e distribution exchange: the request with its writer, and the answer with
 * its reader. The answer owns a collection of document items, and each item has room for a
 * document summary, an event summary and a full event, next to the unpacked XML. The structures
 * are plain values whose defaults remain until a reader fills them.
 */
#pragma once
#include "fiscal/core/tabelas/ConversaoDFe.h"
#include "fiscal/core/xml/Gerador.h"
#include "fiscal/core/xml/Leitor.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace qelt::fiscal {

// The DF-e distribution request: documents after the last NSU, one NSU, or one key.
class TDistDFeInt {
public:
    TDistDFeInt(const QString& AVersao, const QString& ANameSpace, const QString& AtagGrupoMsg,
                const QString& AtagconsChDFe, const QString& AtagchDFe, bool AGerarcUFAutor)
        : Versao(AVersao), NameSpace(ANameSpace), tagGrupoMsg(AtagGrupoMsg), tagconsChDFe(AtagconsChDFe),
          tagchDFe(AtagchDFe), GerarcUFAutor(AGerarcUFAutor) {}

    TGerador Gerador;
    // Starts as production, so a caller working in the test environment must set it before
    // GerarXML.
    TpcnTipoAmbiente tpAmb = taProducao;
    int cUFAutor = 0;
    QString CNPJCPF;
    QString ultNSU;
    QString NSU;
    QString Chave;
    QString Versao;
    QString NameSpace;
    QString tagGrupoMsg;
    QString tagconsChDFe;
    QString tagchDFe;
    bool GerarcUFAutor;

    bool GerarXML();
    QString ObterNomeArquivo() const;
};

struct TresDFe {
    QString chDFe;
    QString CNPJCPF;
    QString xNome;
    QString IE;
    QDateTime dhEmi;
    TpcnTipoNFe tpNF = tnEntrada;
    double vNF = 0;
    QString digVal;
    QDateTime dhRecbto;
    QString nProt;
    // The default reads as authorised; on an unfilled record it says nothing about the document.
    TSituacaoDFe cSitDFe = snAutorizado;
};

struct TresEvento {
    int cOrgao = 0;
    QString CNPJCPF;
    QString chDFe;
    QDateTime dhEvento;
    // Stands for an event type that has not been set or recognised, so it should be tested before
    // the type is used.
    TpcnTpEvento tpEvento = teNaoMapeado;
    // Eight bits wide, with a maximum of 127, while the sequence fields of the full event are int.
    qint8 nSeqEvento = 0;
    QString xEvento;
    QDateTime dhRecbto;
    QString nProt;
};

struct TDetEventoCTe {
    QString chCTe;
    TpcteModal modal = mdRodoviario;
    QDateTime dhEmi;
    QString nProt;
    QDateTime dhRecbto;
};

struct TDetEventoEmit {
    QString CNPJ;
    QString IE;
    QString xNome;
};

struct TitensAverbadosCollectionItem {
    QDateTime dhEmbarque;
    QDateTime dhAverbacao;
    QString nDue;
    int nItem = 0;
    int nItemDue = 0;
    int qItem = 0;
    int motAlteracao = 0;
};

struct TprocEvento_DetEvento {
    QString versao;
    QString descEvento;
    QString nProt;
    QString xJust;
    QString xCorrecao;
    int tpAutor = 0;
    QString verAplic;
    TDetEventoCTe CTe;
    TDetEventoEmit Emit; // "emit" is a Qt keyword
    std::vector<TitensAverbadosCollectionItem> itensAverbados;
};

struct TprocEvento_RetInfEvento {
    QString Id;
    TpcnTipoAmbiente tpAmb = taProducao;
    QString verAplic;
    int cOrgao = 0;
    int cStat = 0;
    QString xMotivo;
    QString chDFe;
    TpcnTpEvento tpEvento = teNaoMapeado;
    QString xEvento;
    int nSeqEvento = 0;
    QString CNPJDest;
    QString emailDest;
    int cOrgaoAutor = 0;
    QDateTime dhRegEvento;
    QString nProt;
};

struct TprocEvento {
    QString Id;
    int cOrgao = 0;
    TpcnTipoAmbiente tpAmb = taProducao;
    QString CNPJ;
    QString chDFe;
    QDateTime dhEvento;
    TpcnTpEvento tpEvento = teNaoMapeado;
    int nSeqEvento = 0;
    QString verEvento;
    // The event as submitted and its registration result are kept apart, since both carry fields
    // such as nProt and tpEvento that may differ.
    TprocEvento_DetEvento detEvento;
    TprocEvento_RetInfEvento RetinfEvento;
};

struct TdocZipCollectionItem {
    QString NSU;
    // The default is a real schema, so it cannot serve as a sign that nothing was read.
    TSchemaDFe schema = schresNFe;
    QString InfZip;
    TresDFe resDFe;
    TresEvento resEvento;
    TprocEvento procEvento;
    QString XML;
    QString NomeArq;
};

class TdocZipCollection {
public:
    // Each item lives in its own heap block, so the returned reference stays valid while the
    // collection grows. It ends with Clear, or with RemoverUltimo when the item is the last.
    TdocZipCollectionItem& New() { return *itens_.emplace_back(std::make_unique<TdocZipCollectionItem>()); }
    // An index out of range throws std::out_of_range; a negative one does too, because the cast
    // makes it huge. The item can be changed even through a const collection.
    TdocZipCollectionItem& Items(int i) const { return *itens_.at(static_cast<size_t>(i)); }
    int Count() const { return static_cast<int>(itens_.size()); }
    void Clear() { itens_.clear(); }
    // Needs at least one item, as pop_back on an empty vector is undefined; it can take back an
    // item just added by New.
    void RemoverUltimo() { itens_.pop_back(); }

private:
    // The unique pointers make this collection, and TRetDistDFeInt with it, impossible to copy;
    // pass them by reference.
    std::vector<std::unique_ptr<TdocZipCollectionItem>> itens_;
};

// The distribution answer: every document unpacked (Base64 of gzip) and summarised.
class TRetDistDFeInt {
public:
    explicit TRetDistDFeInt(const QString& AtpDFe) : tpDFe(AtpDFe) {}

    TLeitor Leitor;
    QString versao;
    TpcnTipoAmbiente tpAmb = taProducao;
    QString verAplic;
    int cStat = 0;
    QString xMotivo;
    QDateTime dhResp;
    QString ultNSU;
    QString maxNSU;
    QString XML;
    TdocZipCollection docZip;
    QString tpDFe;
    // Documents skipped because their schema is unknown, one line each.
    QStringList Alertas;

    // False without retDistDFeInt; other reading errors raise qelt::Exception.
    bool LerXml();
    bool LerXMLFromFile(const QString& CaminhoArquivo);

private:
    void LerDocumento(TdocZipCollectionItem& item, const QString& documento);
};

} // namespace qelt::fiscal
