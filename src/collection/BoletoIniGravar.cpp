/*
 * Writes the component's state as INI text that LerArqIni can read back. GravarArqIni starts from
 * the existing file, if there is one, overwrites the keys it knows through TGravadorIniBoleto and
 * returns the text without saving it. GravarConfiguracao asks for the configuration part only and
 * does the saving. Keys, value forms and title numbering have to stay in step with LerArqIni and
 * LerTituloIni, or settings are lost on the next read.
 */
#include "collection/Boleto.h"
#include "collection/BoletoIniCifra.h"
#include "collection/BoletoUtil.h"
#include "collection/IniBoleto.h"
#include "platform/brasil/Windows1252.h"
#include "platform/os/GravacaoArquivo.h"

#include <QFile>
#include <QRegularExpression>
#include <optional>

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

// Writes one section's keys in the INI's value forms: dd/mm/yyyy dates and the decimal
// comma, whatever the process locale.
class TGravadorIniBoleto {
public:
    TGravadorIniBoleto(TIniBoleto& ini, QString secao) : ini_(ini), s_(std::move(secao)) {}
    void Texto(const QString& k, const QString& v) { ini_.WriteString(s_, k, v); }
    void Inteiro(const QString& k, qint64 v) { ini_.WriteString(s_, k, QString::number(v)); }
    void Logico(const QString& k, bool v) { ini_.WriteString(s_, k, v ? u"1"_s : u"0"_s); }
    // Always formats ten decimals, so the trimming of zeros stops at the point: 12.5000000000
    // becomes "12,5" and 100.0000000000 becomes "100". Without the fixed decimals, the pattern
    // would cut 100 down to 1.
    void Real(const QString& k, double v) {
        ini_.WriteString(
            s_, k, QString::number(v, 'f', 10).remove(QRegularExpression(u"\\.?0+$"_s)).replace(u'.', u','));
    }
    // An invalid date is written as 30/12/1899 so that the key still holds a date.
    void Data(const QString& k, const QDate& d) {
        ini_.WriteString(s_, k, (d.isValid() ? d : QDate(1899, 12, 30)).toString(u"dd/MM/yyyy"_s));
    }

private:
    TIniBoleto& ini_;
    QString s_;
};

} // namespace

QString TVizeBoleto::GravarArqIni(const QString& DirIniRetorno, const QString& NomeArquivo,
                                  bool SomenteConfig) {
    // Adds a separator only when the folder has none, of either kind; an empty folder stays empty,
    // which makes the name relative to the current directory.
    QString pasta = DirIniRetorno.trimmed();
    if (!pasta.isEmpty() && !pasta.endsWith(u'/') && !pasta.endsWith(u'\\')) pasta += u'/';
    const QString arquivo = pasta + (NomeArquivo.isEmpty() ? u"Retorno.ini"_s : NomeArquivo);
    TIniBoleto ini;
    QFile base(arquivo);
    // The existing file is the base, so sections and keys not rewritten below are carried over. It
    // is decoded as in LerArqIni, with the Windows code page as the fallback for bytes that are
    // not UTF-8.
    if (base.exists() && base.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = base.readAll();
        const QString utf8 = QString::fromUtf8(bytes);
        ini.LerTexto(utf8.contains(QChar::ReplacementCharacter) ? br::DecodificarWindows1252(bytes) : utf8);
    }

    const TVizeCedente& c = Cedente();
    // LerArqIni asks for this section as Cedente, and for CONTA and BANCO as Conta and Banco, so
    // reading back relies on TIniBoleto matching section names without regard to case.
    TGravadorIniBoleto ced(ini, u"CEDENTE"_s);
    ced.Texto(u"CNPJCPF"_s, c.CNPJCPF());
    ced.Texto(u"Nome"_s, c.Nome);
    ced.Texto(u"FantasiaCedente"_s, c.FantasiaCedente);
    ced.Texto(u"Logradouro"_s, c.Logradouro);
    ced.Texto(u"Numero"_s, c.NumeroRes);
    ced.Texto(u"Complemento"_s, c.Complemento);
    ced.Texto(u"Bairro"_s, c.Bairro);
    ced.Texto(u"Cidade"_s, c.Cidade);
    ced.Texto(u"UF"_s, c.UF);
    ced.Texto(u"CEP"_s, c.CEP);
    ced.Texto(u"Telefone"_s, c.Telefone);
    ced.Texto(u"CodigoCedente"_s, c.CodigoCedente);
    ced.Texto(u"MODALIDADE"_s, c.Modalidade);
    ced.Texto(u"CODTRANSMISSAO"_s, c.CodigoTransmissao);
    ced.Texto(u"CONVENIO"_s, c.Convenio);
    ced.Inteiro(u"CaracTitulo"_s, c.CaracTitulo);
    ced.Inteiro(u"TipoDocumento"_s, c.TipoDocumento);
    ced.Inteiro(u"TipoCarteira"_s, c.TipoCarteira);
    ced.Inteiro(u"TipoInscricao"_s, c.TipoInscricao());
    ced.Inteiro(u"IdentDistribuicao"_s, c.IdentDistribuicao);
    ced.Inteiro(u"ResponEmissao"_s, c.ResponEmissao);
    ced.Texto(u"Operacao"_s, c.Operacao);
    ced.Texto(u"CodigoFlash"_s, c.CodigoFlash);
    ced.Inteiro(u"IntegradoraBoleto"_s, c.IntegradoraBoleto);
    ced.Texto(u"PIX.Chave"_s, c.PIX.Chave);
    ced.Inteiro(u"PIX.TipoChavePIX"_s, c.PIX.TipoChavePIX);

    TGravadorIniBoleto conta(ini, u"CONTA"_s);
    conta.Texto(u"Conta"_s, c.Conta());
    conta.Texto(u"DigitoConta"_s, c.ContaDigito);
    conta.Texto(u"Agencia"_s, c.Agencia());
    conta.Texto(u"DigitoAgencia"_s, c.AgenciaDigito);
    conta.Texto(u"DigitoVerificadorAgenciaConta"_s, c.DigitoVerificadorAgenciaConta);

    TGravadorIniBoleto bco(ini, u"BANCO"_s);
    bco.Inteiro(u"Numero"_s, Banco().Numero());
    // LerArqIni takes this index ahead of Numero, which it uses only when the index is below 1.
    bco.Inteiro(u"IndiceVIZe"_s, Banco().TipoCobranca());
    bco.Inteiro(u"NumeroCorrespondente"_s, Banco().NumeroCorrespondente());
    bco.Inteiro(u"VersaoArquivo"_s, Banco().LayoutVersaoArquivo());
    bco.Inteiro(u"VersaoLote"_s, Banco().LayoutVersaoLote());
    // The lines are joined with "|", the separator that Linhas splits on when reading.
    bco.Texto(u"OrientacoesBanco"_s, Banco().OrientacoesBanco().join(u'|'));
    bco.Inteiro(u"NumeroArquivo"_s, NumeroArquivo);
    bco.Texto(u"NomeArqRetorno"_s, NomeArqRetorno);
    bco.Texto(u"LocalPagamento"_s, Banco().LocalPagamento());
    bco.Inteiro(u"CasasDecimaisMoraJuros"_s, Banco().CasasDecimaisMoraJuros());
    bco.Texto(u"DensidadeGravacao"_s, Banco().DensidadeGravacao());
    bco.Texto(u"CIP"_s, Banco().CIP);
    bco.Texto(u"PrefixArqRemessa"_s, PrefixArqRemessa);
    // Written as the switch that LerArqIni expects, 0 for c240 and 1 otherwise, not as 240 or 400.
    bco.Inteiro(u"CNAB"_s, LayoutRemessa == c240 ? 0 : 1);
    bco.Logico(u"Homologacao"_s, Homologacao);
    bco.Logico(u"ImprimirMensagemPadrao"_s, ImprimirMensagemPadrao);
    bco.Logico(u"LeCedenteRetorno"_s, LeCedenteRetorno);
    bco.Logico(u"LerNossoNumeroCompleto"_s, LerNossoNumeroCompleto);
    bco.Logico(u"RemoveAcentosArqRemessa"_s, RemoveAcentosArqRemessa);

    const TVizeArquivos& a = Configuracoes().Arquivos();
    TGravadorIniBoleto arq(ini, u"ARQUIVOS"_s);
    arq.Inteiro(u"LogNivel"_s, a.LogNivel);
    arq.Texto(u"PathGravarRegistro"_s, a.PathGravarRegistro);
    arq.Texto(u"NomeArquivoLog"_s, a.NomeArquivoLog);

    const TVizeCedenteWS& cws = c.CedenteWS();
    const TVizeWebService& ws = Configuracoes().WebService();
    // The secrets go enciphered, or not at all when no key was given.
    auto segredo = [this](const QByteArray& valor) -> std::optional<QString> {
        // An empty secret is written as an empty value, even without a key, and so replaces an
        // older one from the base file.
        if (valor.isEmpty()) return QString();
        // Returning nullopt makes the caller skip the write, so whatever the base file held under
        // that name stays as it was.
        if (ChaveCifraIni.isEmpty()) return std::nullopt;
        return CifrarSegredoIni(valor, ChaveCifraIni);
    };
    TGravadorIniBoleto web(ini, u"WEBSERVICE"_s);
    web.Texto(u"ClientID"_s, cws.ClientID);
    if (const auto s = segredo(cws.ClientSecret.toUtf8())) web.Texto(u"ClientSecret"_s, *s);
    web.Texto(u"KeyUser"_s, cws.KeyUser);
    web.Logico(u"IndicadorPix"_s, cws.IndicadorPix);
    web.Texto(u"Scope"_s, cws.Scope);
    web.Inteiro(u"Ambiente"_s, ws.Ambiente);
    web.Inteiro(u"SSLHttpLib"_s, ws.SSLHttpLib);
    web.Inteiro(u"SSLCryptLib"_s, ws.SSLCryptLib);
    web.Inteiro(u"SSLXmlSignLib"_s, ws.SSLXmlSignLib);
    web.Inteiro(u"SSLType"_s, ws.SSLType);
    web.Texto(u"ArquivoCRT"_s, ws.ArquivoCRT);
    web.Texto(u"ArquivoKEY"_s, ws.ArquivoKEY);
    web.Texto(u"ArquivoPFX"_s, ws.ArquivoPFX);
    if (const auto s = segredo(ws.Senha)) web.Texto(u"Senha"_s, *s);

    if (!SomenteConfig) {
        for (int i = 0; i < ListadeBoletos().Count(); ++i) {
            TVizeTitulo& t = *ListadeBoletos()[i];
            // Numbered from 1, as LerArqIni looks for them: the title at index 0 goes to Titulo1.
            TGravadorIniBoleto g(ini, u"Titulo"_s + QString::number(i + 1));
            g.Texto(u"Sacado.Nome"_s, t.Sacado.NomeSacado);
            g.Texto(u"Sacado.CNPJCPF"_s, t.Sacado.CNPJCPF);
            g.Data(u"Vencimento"_s, t.Vencimento());
            g.Data(u"DataDocumento"_s, t.DataDocumento);
            // Written for each title because LerArqIni ends its list at the first section without
            // this key.
            g.Texto(u"NumeroDocumento"_s, t.NumeroDocumento);
            // The time of day is dropped here, so the title comes back with midnight.
            g.Data(u"DataProcessamento"_s, t.DataProcessamento.date());
            g.Texto(u"NossoNumero"_s, t.NossoNumero());
            g.Texto(u"NossoNumeroCorrespondente"_s, t.NossoNumeroCorrespondente);
            g.Texto(u"Carteira"_s, t.Carteira());
            g.Real(u"ValorDocumento"_s, t.ValorDocumento());
            g.Data(u"DataOcorrencia"_s, t.DataOcorrencia);
            g.Data(u"DataCredito"_s, t.DataCredito);
            g.Data(u"DataBaixa"_s, t.DataBaixa);
            g.Data(u"DataMoraJuros"_s, t.DataMoraJuros);
            g.Real(u"ValorDespesaCobranca"_s, t.ValorDespesaCobranca);
            g.Real(u"ValorAbatimento"_s, t.ValorAbatimento);
            g.Real(u"ValorDesconto"_s, t.ValorDesconto);
            g.Real(u"ValorMoraJuros"_s, t.ValorMoraJuros);
            g.Real(u"ValorIOF"_s, t.ValorIOF);
            g.Real(u"ValorOutrasDespesas"_s, t.ValorOutrasDespesas);
            g.Real(u"ValorOutrosCreditos"_s, t.ValorOutrosCreditos);
            g.Real(u"ValorRecebido"_s, t.ValorRecebido);
            g.Texto(u"SeuNumero"_s, t.SeuNumero);
            // The type goes out by name; LerTituloIni finds the number again from it. The
            // description on the next line is not read back.
            g.Texto(u"CodTipoOcorrencia"_s, TipoOcorrenciaNome(t.OcorrenciaOriginal.Tipo));
            g.Texto(u"DescricaoTipoOcorrencia"_s, t.OcorrenciaOriginal.Descricao());
            // The suffix starts at 1 and has no gaps, since LerTituloIni stops at the first
            // missing number.
            for (int m = 0; m < t.DescricaoMotivoRejeicaoComando.size(); ++m)
                g.Texto(u"MotivoRejeicao"_s + QString::number(m + 1), t.DescricaoMotivoRejeicaoComando[m]);
        }
    }
    return ini.Texto();
}

// Saves the configuration without the titles, in UTF-8, the encoding that LerArqIni tries first.
// Returns true or throws, never false.
bool TVizeBoleto::GravarConfiguracao(const QString& DirIniRetorno, const QString& NomeArquivo) {
    const QString texto = GravarArqIni(QString(), QString(), true);
    try {
        // Folder and name are joined as they stand, unlike in GravarArqIni, so DirIniRetorno has
        // to end with its separator.
        os::GravarArquivo(DirIniRetorno + NomeArquivo, texto.toUtf8());
    } catch (const os::EGravacaoArquivo& e) {
        // Callers need to catch only EVizeBoleto for a failed save, while the file error stays
        // nested inside it for those who want the cause.
        std::throw_with_nested(EVizeBoleto({}, {}, e));
    }
    return true;
}

} // namespace qelt::collection
