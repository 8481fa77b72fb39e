// The batch filled from outside: one event from its XML, or the events of an INI text.
#include "fiscal/core/dfe/LeituraEventoDFe.h"
#include "fiscal/core/documentos/DFeException.h"
#include "fiscal/core/xml/GeradorTexto.h"
#include "fiscal/nfe/eventos/EventoNFe.h"
#include "fiscal/nfe/eventos/RetEventoNFe.h"
#include "platform/ini/IniFile.h"

#include <QFileInfo>
#include <QTemporaryFile>
#include <functional>
#include <initializer_list>
#include <variant>

namespace qelt::fiscal::nfe {

namespace {

// Moves the detail from the temporary reader of LerXMLFromString into the batch. Fields are copied
// by name, so one added to TDetEvento and to the XML reader reaches the batch only when it gets a
// line here too.
void CopiarDetalheLido(const TDetEvento& o, TDetEvento& d) {
    d.descEvento = o.descEvento;
    d.xCorrecao = o.xCorrecao;
    // The text is private and goes through its setter, so an empty source, as when the XML had no
    // detEvento, arrives here as the standard conditions of use.
    d.SetxCondUso(o.xCondUso());
    d.nProt = o.nProt;
    d.xJust = o.xJust;
    d.chNFeRef = o.chNFeRef;
    d.cOrgaoAutor = o.cOrgaoAutor;
    d.tpAutor = o.tpAutor;
    d.verAplic = o.verAplic;
    d.dhEmi = o.dhEmi;
    d.tpNF = o.tpNF;
    d.IE = o.IE;
    d.dest = o.dest;
    d.vNF = o.vNF;
    d.vICMS = o.vICMS;
    d.vST = o.vST;
    d.idPedidoCancelado = o.idPedidoCancelado;
    d.dhEntrega = o.dhEntrega;
    d.nDoc = o.nDoc;
    d.xNome = o.xNome;
    d.latGPS = o.latGPS;
    d.longGPS = o.longGPS;
    d.hashComprovante = o.hashComprovante;
    d.dhHashComprovante = o.dhHashComprovante;
    d.nProtEvento = o.nProtEvento;
    d.tpAutorizacao = o.tpAutorizacao;
    // The XML reader adds at most one autXML entry per event, so entry 0 is the whole list; the
    // count test keeps an event without one from indexing an empty collection.
    if (o.autXML.Count() > 0) d.autXML.New()->CNPJCPF = o.autXML[0].CNPJCPF;
    CopiarTentativaEntregaDFe(o, d);
    d.UF = o.UF;
}

void CopiarResultadoLido(const TRetInfEvento& o, TRetInfEvento& d) {
    d.Id = o.Id;
    d.tpAmb = o.tpAmb;
    d.verAplic = o.verAplic;
    d.cOrgao = o.cOrgao;
    d.cStat = o.cStat;
    d.xMotivo = o.xMotivo;
    d.chNFe = o.chNFe;
    d.tpEvento = o.tpEvento;
    d.xEvento = o.xEvento;
    d.nSeqEvento = o.nSeqEvento;
    d.cOrgaoAutor = o.cOrgaoAutor;
    d.CNPJDest = o.CNPJDest;
    d.emailDest = o.emailDest;
    d.dhRegEvento = o.dhRegEvento;
    d.nProt = o.nProt;
    d.XML = o.XML;
}

// The INI of the events: a text holding "[", "]" and "=" is the content itself, anything
// else names a file.
class TIniEventos {
public:
    // TIniFile is opened here by file name, so a text given as content is first written to a
    // temporary file. A path that itself holds "[", "]" and "=" would be taken as content.
    explicit TIniEventos(const QString& fonte) {
        if (fonte.contains(u'[') && fonte.contains(u']') && fonte.contains(u'=')) {
            // The flush matters because TIniFile opens the file by name: bytes still in this
            // object's write buffer would be missing from what it reads.
            if (!temporario_.open() || temporario_.write(fonte.toUtf8()) < 0 || !temporario_.flush())
                throw EVizeDFeException(QStringLiteral("String INI informada não é válida."));
            ini_ = std::make_unique<platform::TIniFile>(temporario_.fileName());
            return;
        }
        // Reached by a text without all three INI marks. Blank, longer than 254 characters or
        // holding an angle bracket, such as XML passed by mistake, it is refused as invalid before
        // the disk is asked for a file.
        if (fonte.trimmed().isEmpty() || fonte.size() > 254 || fonte.contains(u'<') || fonte.contains(u'>'))
            throw EVizeDFeException(QStringLiteral("String INI informada não é válida."));
        if (!QFileInfo(fonte).isFile())
            throw EVizeDFeException(QStringLiteral("Arquivo: %1 não encontrado.").arg(fonte));
        ini_ = std::make_unique<platform::TIniFile>(fonte);
    }

    QString Texto(const QString& secao, const char* chave, const QString& padrao = {}) const {
        return ini_->ReadString(secao, QLatin1String(chave), padrao);
    }
    int Inteiro(const QString& secao, const char* chave, int padrao) const {
        return ini_->ReadInteger(secao, QLatin1String(chave), padrao);
    }
    // A point or a comma separates the decimals; with several, only the last counts.
    double Decimal(const QString& secao, const char* chave) const {
        return DecimalIniEvento(Texto(secao, chave));
    }
    QDateTime DataHora(const QString& secao, const char* chave) const {
        return DataHoraIniEvento(Texto(secao, chave));
    }
    // T is named by the caller and Conversao is deduced. The default is a code text that passes
    // through the same conversion as a read value, not an enum value. The ok flag is dropped, so
    // an unknown code yields whatever the conversion returns for it.
    template <typename T, typename Conversao>
    T Codigo(const QString& secao, const char* chave, const QString& padrao, Conversao conversao) const {
        bool ok = false;
        return conversao(ok, Texto(secao, chave, padrao));
    }

    // With "1.234,56" the last separator is the comma: the left part "1.234" loses its point and
    // the result is 1234.56. A lone separator is the decimal one, so "1.234" is 1.234, not a
    // thousand. Text that is no number gives 0, just as an absent key does.
    static double DecimalIniEvento(const QString& valor) {
        QString t = valor.trimmed();
        const qsizetype ultimo = std::max(t.lastIndexOf(u'.'), t.lastIndexOf(u','));
        if (ultimo >= 0) {
            QString inteira = t.left(ultimo);
            inteira.remove(u'.').remove(u',');
            t = inteira + u'.' + t.mid(ultimo + 1);
        }
        bool ok = false;
        const double v = t.toDouble(&ok);
        return ok ? v : 0;
    }

    // A date, optionally followed by a space and a time: day/month/year as the program's
    // locale writes it, or year-month-day.
    static QDateTime DataHoraIniEvento(const QString& valor) {
        const QString t = valor.trimmed();
        if (t.isEmpty() || t == QLatin1String("0")) return QDateTime();
        // A format must match the whole text, so the longer forms and the bare dates don't
        // compete: "05/03/2024 14:30" fails the first for want of seconds and matches the second.
        // A bare date gives midnight. A time followed by an offset matches none and comes back
        // null.
        for (const char* formato : {"dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy HH:mm", "dd/MM/yyyy",
                                    "yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss", "yyyy-MM-dd"}) {
            const QDateTime dt = QDateTime::fromString(t, QLatin1String(formato));
            if (dt.isValid()) return dt;
        }
        return QDateTime();
    }

private:
    // Declared before ini_ so that it is destroyed after it: the temporary file is removed with
    // this member and has to outlive the reader opened on it.
    QTemporaryFile temporario_;
    std::unique_ptr<platform::TIniFile> ini_;
};

bool TemDigitoIni(const QString& texto) {
    for (const QChar c : texto)
        if (c.isDigit()) return true;
    return false;
}

// Pads with zeros and never cuts: ("EVENTO", 7, 3) gives EVENTO007, and number 1000 gives
// EVENTO1000.
QString SecaoIni(const char* prefixo, int n, int largura) {
    return QLatin1String(prefixo) + QString::number(n).rightJustified(largura, u'0');
}

// Sub-sections numbered from 1, read while `chave` holds a digit.
void LerSubsecoes(const TIniEventos& ini, const char* prefixo, int largura, const char* chave,
                  const std::function<void(const QString&, const QString&)>& ler) {
    // The default "FIM" has no digit, so the first absent section ends the loop, as does a key
    // that is present but blank. Numbering must therefore have no gaps: with 001 and 003 only 001
    // is read. A value of "0" has a digit and still counts.
    for (int n = 1;; ++n) {
        const QString secao = SecaoIni(prefixo, n, largura);
        const QString valor = ini.Texto(secao, chave, QStringLiteral("FIM"));
        if (!TemDigitoIni(valor)) return;
        ler(secao, valor);
    }
}

// A plain field of the detail, read under its own name by its type.
struct TCampoIniEvento {
    const char* chave;
    // The member's type picks the INI reader, and a field of another type, such as an int or an
    // enum, does not compile in this list. Those are read one by one in LerEventoIni.
    std::variant<QString TDetEvento::*, double TDetEvento::*, QDateTime TDetEvento::*> membro;
};
// clang-format off
#define QELT_INI(membro) TCampoIniEvento{#membro, &TDetEvento::membro}
// clang-format on

void LerCampos(const TIniEventos& ini, const QString& s, TDetEvento& d,
               std::initializer_list<TCampoIniEvento> campos) {
    // Each listed field is overwritten even when its key is absent: text becomes empty, a decimal
    // 0, a date null. The last branch relies on there being just three alternatives; a fourth
    // needs a branch of its own, or std::get throws.
    for (const TCampoIniEvento& c : campos) {
        if (const auto* texto = std::get_if<QString TDetEvento::*>(&c.membro))
            d.*(*texto) = ini.Texto(s, c.chave);
        else if (const auto* decimal = std::get_if<double TDetEvento::*>(&c.membro))
            d.*(*decimal) = ini.Decimal(s, c.chave);
        else
            d.*std::get<QDateTime TDetEvento::*>(c.membro) = ini.DataHora(s, c.chave);
    }
}

// Fills one event from its section s, with the common header first, then the fields of its kind.
// The kind has to be settled before the branches below, which depend on it. Lists come from
// numbered sections outside s.
void LerEventoIni(const TIniEventos& ini, const QString& s, bool CCe, TInfEvento& ev) {
    TDetEvento& d = ev.detEvento;
    // A missing cOrgao is stored as 0, which TInfEvento::cOrgao() later answers with the first two
    // digits of the key.
    ev.SetcOrgao(ini.Inteiro(s, "cOrgao", 0));
    ev.CNPJ = ini.Texto(s, "CNPJ");
    ev.dhEvento = ini.DataHora(s, "dhEvento");
    // With CCe set, the kind is fixed as a correction letter and the tpEvento key is not
    // consulted.
    ev.tpEvento = CCe ? teCCe : ini.Codigo<TpcnTpEvento>(s, "tpEvento", QString(), StrToTpEventoNFe);
    ev.nSeqEvento = ini.Inteiro(s, "nSeqEvento", 1);
    ev.versaoEvento = ini.Texto(s, "versaoEvento", QStringLiteral("1.00"));
    d.cOrgaoAutor = ini.Inteiro(s, "cOrgaoAutor", 0);
    d.verAplic = ini.Texto(s, "verAplic", QStringLiteral("1.0"));

    // An EPEC takes its recipient from the section DEST, which carries no event number, and
    // returns early, so the general fields and the conditions of use below are not set for it.
    if (ev.tpEvento == teEPECNFe) {
        const QString dest = QStringLiteral("DEST");
        d.tpAutor = ini.Codigo<TpcnTipoAutor>(s, "tpAutor", QStringLiteral("1"), StrToTipoAutor);
        d.tpNF = ini.Codigo<TpcnTipoNFe>(s, "tpNF", QStringLiteral("1"), StrToTpNF);
        LerCampos(ini, s, d, {QELT_INI(dhEmi), QELT_INI(IE), QELT_INI(vNF), QELT_INI(vICMS), QELT_INI(vST)});
        d.dest.UF = ini.Texto(dest, "DestUF");
        d.dest.CNPJCPF = ini.Texto(dest, "DestCNPJCPF");
        d.dest.IE = ini.Texto(dest, "DestIE");
        return;
    }

    // Without the key the setter receives an empty text and stores the standard conditions,
    // whatever the kind of event.
    d.SetxCondUso(ini.Texto(s, "xCondUso"));
    LerCampos(
        ini, s, d,
        {QELT_INI(xCorrecao), QELT_INI(nProt), QELT_INI(xJust), QELT_INI(chNFeRef), QELT_INI(nProtEvento)});

    switch (ev.tpEvento) {
    case tePedProrrog1:
    case tePedProrrog2:
        // qtdeItem decides whether a section exists, so an item without a quantity ends the list
        // even if its numItem is filled in.
        LerSubsecoes(ini, "itemPedido", 3, "qtdeItem", [&](const QString& sub, const QString&) {
            TitemPedidoCollectionItem* item = d.itemPedido.New();
            item->numItem = ini.Inteiro(sub, "numItem", 0);
            item->qtdeItem = ini.Decimal(sub, "qtdeItem");
        });
        break;
    case teCanPedProrrog1:
    case teCanPedProrrog2:
        LerCampos(ini, s, d, {QELT_INI(idPedidoCancelado)});
        break;
    case teComprEntregaNFe:
        d.tpAutor = ini.Codigo<TpcnTipoAutor>(s, "tpAutor", QStringLiteral("1"), StrToTipoAutor);
        LerCampos(ini, s, d,
                  {QELT_INI(dhEntrega), QELT_INI(nDoc), QELT_INI(xNome), QELT_INI(latGPS), QELT_INI(longGPS),
                   QELT_INI(hashComprovante), QELT_INI(dhHashComprovante)});
        break;
    case teCancComprEntregaNFe:
        d.tpAutor = ini.Codigo<TpcnTipoAutor>(s, "tpAutor", QStringLiteral("1"), StrToTipoAutor);
        break;
    case teAtorInteressadoNFe:
        d.tpAutor = ini.Codigo<TpcnTipoAutor>(s, "tpAutor", QStringLiteral("1"), StrToTipoAutor);
        d.tpAutorizacao = ini.Codigo<TAutorizacao>(s, "tpAutorizacao", QString(), StrToAutorizacao);
        // The callback uses the value LerSubsecoes has already read, so the section name is not
        // needed here.
        LerSubsecoes(ini, "autXML", 2, "CNPJCPF", [&](const QString&, const QString& valor) {
            d.autXML.New()->CNPJCPF = SomenteDigitos(valor);
        });
        break;
    case teInsucessoEntregaNFe:
        // Second read of the same key, only to change its default: the header part left 0 when it
        // was absent, and for this kind an absent key means 92.
        d.cOrgaoAutor = ini.Inteiro(s, "cOrgaoAutor", 92);
        d.nTentativa = ini.Inteiro(s, "nTentativa", 1);
        d.tpMotivo = ini.Codigo<TtpMotivo>(s, "tpMotivo", QStringLiteral("1"), StrToTpMotivoNFe);
        LerCampos(ini, s, d,
                  {QELT_INI(dhTentativaEntrega), QELT_INI(xJustMotivo), QELT_INI(latGPS), QELT_INI(longGPS),
                   QELT_INI(hashTentativaEntrega), QELT_INI(dhHashTentativaEntrega), QELT_INI(UF)});
        break;
    case teCancInsucessoEntregaNFe:
        d.cOrgaoAutor = ini.Inteiro(s, "cOrgaoAutor", 92);
        break;
    case teConcFinanceira:
        // vPag is the key that keeps the list going: "0,00" still counts as a payment, while a
        // blank or missing amount ends the reading there.
        LerSubsecoes(ini, "detPag", 3, "vPag", [&](const QString& sub, const QString&) {
            TdetPagCollectionItem* p = d.detPag.New();
            p->indPag = ini.Codigo<TpcnIndicadorPagamento>(sub, "indPag", QString(), StrToIndPag);
            p->tPag = ini.Codigo<TpcnFormaPagamento>(sub, "tPag", QStringLiteral("01"), StrToTPag);
            p->xPag = ini.Texto(sub, "xPag");
            p->vPag = ini.Decimal(sub, "vPag");
            p->dPag = ini.DataHora(sub, "dPag");
            p->CNPJPag = ini.Texto(sub, "CNPJPag");
            p->UFPag = ini.Texto(sub, "UFPag");
            p->CNPJIF = ini.Texto(sub, "CNPJIF");
            p->tBand = ini.Codigo<TpcnBandeiraCartao>(sub, "tBand", QString(), StrToTBand);
            p->cAut = ini.Texto(sub, "cAut");
            p->CNPJReceb = ini.Texto(sub, "CNPJReceb");
            p->UFReceb = ini.Texto(sub, "UFReceb");
        });
        break;
    default:
        break;
    }
}

#undef QELT_INI

} // namespace

// Parses into a reader of its own and copies the result into a new item. Evento is not cleared, so
// successive calls gather events in one batch. The item is added whatever the outcome of the
// reading, so the caller has to look at the returned value.
bool TEventoNFe::LerXMLFromString(const QString& AXML) {
    TRetEventoNFe leitor;
    leitor.XmlRetorno = AXML;
    const bool lido = leitor.LerXml();

    TInfEventoCollectionItem* item = Evento.New();
    item->XML = AXML;
    TInfEvento& ev = item->InfEvento;
    const TInfEvento& o = leitor.InfEvento;
    ev.id = o.id;
    ev.chNFe = o.chNFe;
    CopiarCabecalhoEventoDFe(o, ev);
    CopiarDetalheLido(o.detEvento, ev.detEvento);
    item->signature.Assign(leitor.signature);
    // An item holds a single outcome, so the first result is taken; without results RetInfEvento
    // keeps its defaults.
    if (leitor.retEvento.Count() > 0)
        CopiarResultadoLido(leitor.retEvento[0].RetInfEvento, item->RetInfEvento);
    return lido;
}

bool TEventoNFe::LerXML(const QString& CaminhoArquivo) {
    return LerXMLFromString(LerArquivoLinhas(CaminhoArquivo, true));
}

bool TEventoNFe::LerFromIni(const QString& AIniString, bool CCe) {
    // Clearing comes before the INI is opened, so when TIniEventos throws on a bad text or a
    // missing file, the batch is left empty rather than with earlier events.
    Evento.Clear();
    const TIniEventos ini(AIniString);
    // The batch number is looked for in EVENTO first, then in CCE, then taken as "0"; a text that
    // is no whole number also ends as 0.
    const QString loteCCe = ini.Texto(QStringLiteral("CCE"), "idLote", QStringLiteral("0"));
    bool ok = false;
    idLote = ini.Texto(QStringLiteral("EVENTO"), "idLote", loteCCe).trimmed().toLongLong(&ok);
    if (!ok) idLote = 0;

    for (int n = 1;; ++n) {
        const QString secao = SecaoIni("EVENTO", n, 3);
        const QString chave = ini.Texto(secao, "chNFe", QStringLiteral("FIM"));
        // Events run from EVENTO001 without gaps; a missing section, an empty key or the word FIM
        // stops the reading.
        if (chave.isEmpty() || chave == QLatin1String("FIM")) break;
        TInfEvento& ev = Evento.New()->InfEvento;
        ev.chNFe = chave;
        LerEventoIni(ini, secao, CCe, ev);
    }
    // Also reached when no event section was found, so the caller learns whether anything was read
    // from the size of Evento.
    return true;
}

} // namespace qelt::fiscal::nfe
