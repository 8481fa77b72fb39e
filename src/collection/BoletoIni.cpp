/*
 * Loads a boleto component from INI text or from an INI file. LerArqIni decides which of the two
 * it was given, parses it into a TIniBoleto and applies the sections in a fixed order, ending with
 * the titles and the ConsultaAPI filter. The order counts: a later section overrides keys it
 * shares with an earlier one, and the titles need a bank that is already defined. LerTituloIni
 * adds one title and its NFe sections. Both read through TLeitorIniBoleto, which turns an absent
 * or unreadable value into the caller's default, so a partial INI can leave existing settings
 * alone.
 */
#include "collection/Boleto.h"
#include "collection/BoletoIniCifra.h"
#include "collection/BoletoUtil.h"
#include "collection/IniBoleto.h"
#include "platform/brasil/Windows1252.h"

#include <QFile>
#include <QRegularExpression>
#include <optional>

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

// Reads the keys of one section in the INI's value forms; an unreadable value counts as absent.
class TLeitorIniBoleto {
public:
    // Holds a reference to the INI and its own copy of the section name, so the TIniBoleto must
    // outlive the reader.
    TLeitorIniBoleto(const TIniBoleto& ini, QString secao) : ini_(ini), s_(std::move(secao)) {}
    bool Tem(const QString& k) const { return ini_.ValueExists(s_, k); }
    // The optional form lets a caller skip an absent key altogether, as LerArqIni does for the
    // secrets; the form with def always yields a value.
    std::optional<QString> Texto(const QString& k) const { return ini_.Valor(s_, k); }
    QString Texto(const QString& k, const QString& def) const { return ini_.ReadString(s_, k, def); }
    // The whole trimmed text must be a number that fits an int: " 12 " gives 12, while "12a" or an
    // overflowing value gives nullopt and so the caller's default.
    std::optional<int> Inteiro(const QString& k) const {
        const auto v = ini_.Valor(s_, k);
        if (!v) return std::nullopt;
        bool ok = false;
        const int n = v->trimmed().toInt(&ok);
        return ok ? std::optional<int>(n) : std::nullopt;
    }
    int Inteiro(const QString& k, int def) const { return Inteiro(k).value_or(def); }
    // Goes through Inteiro, so any number but 0 is true, and a word such as "true" counts as
    // absent and leaves the default in force.
    std::optional<bool> Logico(const QString& k) const {
        const auto n = Inteiro(k);
        return n ? std::optional<bool>(*n != 0) : std::nullopt;
    }
    bool Logico(const QString& k, bool def) const { return Logico(k).value_or(def); }
    // Takes both number forms. With a comma, "1.234,56" loses its dot and becomes "1234.56";
    // without one the dot is the decimal point, so "1.234" reads as 1.234 and not as a thousand.
    std::optional<double> Real(const QString& k) const {
        const auto v = ini_.Valor(s_, k);
        if (!v) return std::nullopt;
        QString t = v->trimmed();
        if (t.contains(u',')) t = t.remove(u'.').replace(u',', u'.'); // decimal comma, dots as thousands
        bool ok = false;
        const double d = t.toDouble(&ok);
        return ok ? std::optional<double>(d) : std::nullopt;
    }
    double Real(const QString& k, double def) const { return Real(k).value_or(def); }
    std::optional<QDate> Data(const QString& k) const {
        const auto v = ini_.Valor(s_, k);
        if (!v) return std::nullopt;
        const QDate d = DataTextoIni(v->trimmed());
        return d.isValid() ? std::optional<QDate>(d) : std::nullopt;
    }
    QDate Data(const QString& k, const QDate& def) const { return Data(k).value_or(def); }
    // Tries the formats in turn and returns the first valid date, or an invalid QDate when none
    // fits, as for the "0" that ConsultaAPI uses for no date.
    static QDate DataTextoIni(const QString& t) {
        for (const QString& f : {u"dd/MM/yyyy"_s, u"d/M/yyyy"_s, u"dd/MM/yyyy hh:mm:ss"_s, u"dd/MM/yy"_s}) {
            QDate d = QDate::fromString(t, f);
            // Qt places a two-digit year in the 1900s. Years 00 to 49 move on a century: 05/03/24
            // parses as 1924 and becomes 2024, while 05/03/75 stays 1975. The format test keeps
            // four-digit years such as 1899 untouched.
            if (f == u"dd/MM/yy" && d.isValid() && d.year() < 1950) d = d.addYears(100);
            if (d.isValid()) return d;
        }
        return {};
    }
    // Lines share one value, separated by "|": "a|b" gives two entries. The empty case is handled
    // apart because split on an empty string would give a list with one empty entry instead of an
    // empty list.
    QStringList Linhas(const QString& k) const {
        const QString v = Texto(k, QString());
        return v.isEmpty() ? QStringList() : v.split(u'|');
    }

private:
    const TIniBoleto& ini_;
    QString s_;
};

// "\x" and two hexadecimal digits: that character of the Windows code page.
QString TrocarEscapesIni(const QString& texto) {
    // The C++ literal doubles each backslash twice, once for the compiler and once for the
    // expression, so it matches a single backslash, an x and two hexadecimal digits.
    static const QRegularExpression escape(u"\\\\x([0-9A-Fa-f]{2})"_s);
    QString r;
    // End of the last escape copied. Each turn appends the plain text since that point and then
    // the decoded character: in a\xE7b it adds "a", then "ç", and moves to 5.
    qsizetype ultimo = 0;
    auto it = escape.globalMatch(texto);
    while (it.hasNext()) {
        const auto m = it.next();
        r += QStringView(texto).mid(ultimo, m.capturedStart() - ultimo);
        // One byte is decoded at a time, so each escape yields its character independently of its
        // neighbours; \xE7 is the byte 231, "ç" in Windows-1252.
        r += br::DecodificarWindows1252(QByteArray(1, char(m.captured(1).toInt(nullptr, 16))));
        ultimo = m.capturedEnd();
    }
    // The text after the last escape, or the entire input when there was none.
    r += QStringView(texto).mid(ultimo);
    return r;
}

// Throws while the component's bank still carries the name of the undefined one. LerArqIni calls
// it after choosing the bank and again before reading titles.
void ExigirBancoIni(TVizeBoleto& b) {
    if (b.Banco().Nome().trimmed() == u"Não definido")
        throw EVizeBoleto(u"Banco não definido ou não implementado no VIZeBoleto!"_s);
}

} // namespace

// Returns true when at least one of the sections that set leu was found; BoletoConfig and ARQUIVOS
// are applied without counting. Sections take effect as they are read, so an exception in a later
// one leaves the earlier ones applied.
bool TVizeBoleto::LerArqIni(const QString& AIniBoletos) {
    QString texto;
    // Text holding "[", "]" and "=" together is taken as INI content, anything else as a file
    // name. Escapes are replaced only in the inline form, and before parsing, so a decoded
    // character takes part in the INI syntax.
    if (AIniBoletos.contains(u'[') && AIniBoletos.contains(u']') && AIniBoletos.contains(u'=')) {
        texto = TrocarEscapesIni(AIniBoletos);
    } else {
        // A file name must be non-empty, have at most 254 characters and not contain both "<" and
        // ">", which keeps markup passed by mistake from being looked up as a file.
        if (AIniBoletos.isEmpty() || AIniBoletos.size() > 254 ||
            (AIniBoletos.contains(u'<') && AIniBoletos.contains(u'>')))
            throw qelt::Exception(u"String INI informada não é válida."_s);
        QFile f(AIniBoletos);
        if (!f.exists() || !f.open(QIODevice::ReadOnly))
            throw EVizeBoleto(u"Arquivo: %1 não encontrado."_s.arg(AIniBoletos));
        const QByteArray bytes = f.readAll();
        // Files are written in UTF-8 here; older ones in the Windows code page.
        auto utf8 = QString::fromUtf8(bytes);
        // fromUtf8 puts the replacement character where bytes are not valid UTF-8, so its presence
        // sends the original bytes through the Windows code page instead.
        texto = utf8.contains(QChar::ReplacementCharacter) ? br::DecodificarWindows1252(bytes) : utf8;
    }
    TIniBoleto ini;
    ini.LerTexto(texto);
    bool leu = false;

    if (ini.SectionExists(u"Cedente"_s)) {
        leu = true;
        const TLeitorIniBoleto l(ini, u"Cedente"_s);
        TVizeCedente& c = Cedente();
        const int tipoPessoa = l.Inteiro(u"TipoPessoa"_s, 1);
        // TipoInscricao wins over TipoPessoa. With neither key the result is 1, pJuridica, so
        // unlike the names below this setting does not keep its current value. Any number but 0
        // also gives pJuridica.
        const int tipoInscricao = l.Inteiro(u"TipoInscricao"_s, tipoPessoa);
        c.SetTipoInscricao(tipoInscricao == 0 ? pFisica : pJuridica);
        // Passing the current value as the default means an absent key leaves the field as it was;
        // the same pattern runs through the configuration sections.
        c.Nome = l.Texto(u"Nome"_s, c.Nome);
        c.FantasiaCedente = l.Texto(u"FantasiaCedente"_s, c.FantasiaCedente);
        c.SetCNPJCPF(l.Texto(u"CNPJCPF"_s, c.CNPJCPF()));
        c.Logradouro = l.Texto(u"Logradouro"_s, c.Logradouro);
        c.NumeroRes = l.Texto(u"Numero"_s, c.NumeroRes);
        c.Bairro = l.Texto(u"Bairro"_s, c.Bairro);
        c.Cidade = l.Texto(u"Cidade"_s, c.Cidade);
        c.CEP = l.Texto(u"CEP"_s, c.CEP);
        c.Complemento = l.Texto(u"Complemento"_s, c.Complemento);
        c.UF = l.Texto(u"UF"_s, c.UF);
        c.Telefone = l.Texto(u"Telefone"_s, c.Telefone);
        c.CodigoCedente = l.Texto(u"CodigoCedente"_s, c.CodigoCedente);
        c.Modalidade = l.Texto(u"MODALIDADE"_s, c.Modalidade);
        c.CodigoTransmissao = l.Texto(u"CODTRANSMISSAO"_s, c.CodigoTransmissao);
        c.Convenio = l.Texto(u"CONVENIO"_s, c.Convenio);
        c.CaracTitulo = TVizeCaracTitulo(l.Inteiro(u"CaracTitulo"_s, c.CaracTitulo));
        c.TipoCarteira = TVizeTipoCarteira(l.Inteiro(u"TipoCarteira"_s, c.TipoCarteira));
        // Written as the stored 1 or 2, so a file survives a write and a read; a 0 of an
        // older writer is the first kind.
        if (const auto td = l.Inteiro(u"TipoDocumento"_s)) c.TipoDocumento = *td == 2 ? tdoTipo2 : tdoTipo1;
        c.DigitoVerificadorAgenciaConta =
            l.Texto(u"DigitoVerificadorAgenciaConta"_s, c.DigitoVerificadorAgenciaConta);
        c.IdentDistribuicao = TVizeIdentDistribuicao(l.Inteiro(u"IdentDistribuicao"_s, c.IdentDistribuicao));
        c.Operacao = l.Texto(u"Operacao"_s, c.Operacao);
        c.CodigoFlash = l.Texto(u"CodigoFlash"_s, c.CodigoFlash);
        c.IntegradoraBoleto = TVizeIntegradoraBoleto(l.Inteiro(u"IntegradoraBoleto"_s, c.IntegradoraBoleto));
        // The PIX pair falls back to empty and 0 and not to the current values: a Cedente section
        // without these keys clears a PIX key set earlier.
        c.PIX.Chave = l.Texto(u"PIX.Chave"_s, QString());
        c.PIX.TipoChavePIX = TVizePIXTipoChave(l.Inteiro(u"PIX.TipoChavePIX"_s, 0));
        // The layout belongs to the linked printout, so the key is ignored when none is linked.
        // GravarArqIni does not write it.
        if (VIZeBoletoFC())
            VIZeBoletoFC()->LayOut = TVizeBolLayOut(l.Inteiro(u"LAYOUTBOL"_s, VIZeBoletoFC()->LayOut));
        // GravarArqIni writes the key as ResponEmissao.
        c.ResponEmissao =
            TVizeResponEmissao(l.Inteiro(u"RespEmis"_s, l.Inteiro(u"ResponEmissao"_s, c.ResponEmissao)));
    }

    // Shared by BoletoConfig and Banco. Banco is read later, so for a key present in both, the
    // Banco value stands.
    auto aplicarFlags = [this](const TLeitorIniBoleto& l, bool comPrefixo) {
        // The fallback here is empty, so the Tem test is what keeps the current prefix when the
        // key is absent.
        if (comPrefixo && l.Tem(u"PrefixArqRemessa"_s)) PrefixArqRemessa = l.Texto(u"PrefixArqRemessa"_s, {});
        Homologacao = l.Logico(u"Homologacao"_s, Homologacao);
        ImprimirMensagemPadrao = l.Logico(u"ImprimirMensagemPadrao"_s, ImprimirMensagemPadrao);
        LeCedenteRetorno = l.Logico(u"LeCedenteRetorno"_s, LeCedenteRetorno);
        LerNossoNumeroCompleto = l.Logico(u"LerNossoNumeroCompleto"_s, LerNossoNumeroCompleto);
        RemoveAcentosArqRemessa = l.Logico(u"RemoveAcentosArqRemessa"_s, RemoveAcentosArqRemessa);
    };
    if (ini.SectionExists(u"BoletoConfig"_s)) aplicarFlags(TLeitorIniBoleto(ini, u"BoletoConfig"_s), true);

    if (ini.SectionExists(u"Banco"_s)) {
        leu = true;
        const TLeitorIniBoleto l(ini, u"Banco"_s);
        const int numero = l.Inteiro(u"Numero"_s, 0);
        // IndiceVIZe is preferred, with TipoCobranca as the second name for the same index; 0
        // means neither was given.
        const int indice = l.Inteiro(u"IndiceVIZe"_s, l.Inteiro(u"TipoCobranca"_s, 0));
        const int correspondente = l.Inteiro(u"NumeroCorrespondente"_s, 0);
        const int versaoArquivo = l.Inteiro(u"VersaoArquivo"_s, 0);
        const int versaoLote = l.Inteiro(u"VersaoLote"_s, 0);
        const QString local = l.Texto(u"LocalPagamento"_s, QString());
        // An empty text leaves the bank's own payment place in force.
        if (!local.isEmpty()) Banco().SetLocalPagamento(local);
        Banco().CIP = l.Texto(u"CIP"_s, Banco().CIP);
        aplicarFlags(l, true);
        // The key is a switch and not the layout's number: 0 selects c240 and any other integer,
        // even 240, selects c400. An absent key keeps the layout.
        if (const auto cnab = l.Inteiro(u"CNAB"_s)) LayoutRemessa = *cnab == 0 ? c240 : c400;
        // A positive index picks the bank directly and Numero is then ignored; only without one is
        // the bank number mapped through GetTipoCobranca. With neither, the current bank stays.
        if (indice >= 1)
            Banco().SetTipoCobranca(TVizeTipoCobranca(indice));
        else if (numero > 0)
            Banco().SetTipoCobranca(GetTipoCobranca(numero, QString()));
        // Stops here if the choice above, or the bank kept from before, is still undefined, so the
        // settings below are not applied to it.
        ExigirBancoIni(*this);
        // For these three a 0 means absent and leaves the bank's own value. VersaoArquivo is
        // tested against 0 only, so a negative number does reach its setter.
        if (correspondente > 0) Banco().SetNumeroCorrespondente(correspondente);
        if (versaoArquivo != 0) Banco().SetLayoutVersaoArquivo(versaoArquivo);
        if (versaoLote > 0) Banco().SetLayoutVersaoLote(versaoLote);
        const QString densidade = l.Texto(u"DensidadeGravacao"_s, QString());
        if (!densidade.isEmpty()) Banco().SetDensidadeGravacao(densidade);
        const QStringList orientacoes = l.Linhas(u"OrientacoesBanco"_s);
        if (!orientacoes.isEmpty()) Banco().SetOrientacoesBanco(orientacoes);
        // Read as an optional because 0 decimal places is a value to apply, not a sign of absence.
        if (const auto casas = l.Inteiro(u"CasasDecimaisMoraJuros"_s))
            Banco().SetCasasDecimaisMoraJuros(*casas);
        // What GravarArqIni writes beyond the settings above.
        NumeroArquivo = l.Inteiro(u"NumeroArquivo"_s, NumeroArquivo);
        NomeArqRetorno = l.Texto(u"NomeArqRetorno"_s, NomeArqRetorno);
        // Read here but not written by GravarArqIni; an empty value does not erase the current
        // key.
        const QString chave = l.Texto(u"KeySoftwareHouse"_s, QString());
        if (!chave.isEmpty()) KeySoftwareHouse = chave;
    }

    // Fills the same Cedente as the first section. DigitoVerificadorAgenciaConta may appear in
    // both, and the one here prevails because it is read last.
    if (ini.SectionExists(u"Conta"_s)) {
        leu = true;
        const TLeitorIniBoleto l(ini, u"Conta"_s);
        TVizeCedente& c = Cedente();
        c.SetConta(l.Texto(u"Conta"_s, c.Conta()));
        c.ContaDigito = l.Texto(u"DigitoConta"_s, c.ContaDigito);
        c.SetAgencia(l.Texto(u"Agencia"_s, c.Agencia()));
        c.AgenciaDigito = l.Texto(u"DigitoAgencia"_s, c.AgenciaDigito);
        c.DigitoVerificadorAgenciaConta =
            l.Texto(u"DigitoVerificadorAgenciaConta"_s, c.DigitoVerificadorAgenciaConta);
    }

    // Does not set leu: an INI with only this section is applied, yet LerArqIni returns false.
    if (ini.SectionExists(u"ARQUIVOS"_s)) {
        const TLeitorIniBoleto l(ini, u"ARQUIVOS"_s);
        TVizeArquivos& a = Configuracoes().Arquivos();
        a.LogNivel = TNivelLog(l.Inteiro(u"LogNivel"_s, a.LogNivel));
        a.PathGravarRegistro = l.Texto(u"PathGravarRegistro"_s, a.PathGravarRegistro);
        a.NomeArquivoLog = l.Texto(u"NomeArquivoLog"_s, a.NomeArquivoLog);
    }

    if (ini.SectionExists(u"WEBSERVICE"_s)) {
        leu = true;
        const TLeitorIniBoleto l(ini, u"WEBSERVICE"_s);
        TVizeCedenteWS& cws = Cedente().CedenteWS();
        TVizeWebService& ws = Configuracoes().WebService();
        cws.ClientID = l.Texto(u"ClientID"_s, cws.ClientID);
        // ChaveCifraIni must be set before the read when the secret is enciphered: a marked value
        // that it does not open raises EVizeBoleto. A value without the mark is taken as clear
        // text, and an absent key keeps the current secret.
        if (const auto segredo = l.Texto(u"ClientSecret"_s))
            cws.ClientSecret = QString::fromUtf8(DecifrarSegredoIni(*segredo, ChaveCifraIni));
        cws.KeyUser = l.Texto(u"KeyUser"_s, cws.KeyUser);
        cws.Scope = l.Texto(u"Scope"_s, cws.Scope);
        cws.IndicadorPix = l.Logico(u"IndicadorPix"_s, cws.IndicadorPix);
        ws.Ambiente = TTipoAmbienteWS(l.Inteiro(u"Ambiente"_s, ws.Ambiente));
        ws.SSLHttpLib = l.Inteiro(u"SSLHttpLib"_s, ws.SSLHttpLib);
        ws.SSLCryptLib = l.Inteiro(u"SSLCryptLib"_s, ws.SSLCryptLib);
        ws.SSLXmlSignLib = l.Inteiro(u"SSLXmlSignLib"_s, ws.SSLXmlSignLib);
        ws.SSLType = l.Inteiro(u"SSLType"_s, ws.SSLType);
        if (const auto senha = l.Texto(u"Senha"_s)) ws.Senha = DecifrarSegredoIni(*senha, ChaveCifraIni);
        if (const auto crt = l.Texto(u"ArquivoCRT"_s)) ws.ArquivoCRT = *crt;
        if (const auto key = l.Texto(u"ArquivoKEY"_s)) ws.ArquivoKEY = *key;
        if (const auto pfx = l.Texto(u"ArquivoPFX"_s)) ws.ArquivoPFX = *pfx;
    }

    if (ini.SectionExists(u"Titulo"_s) || ini.SectionExists(u"Titulo1"_s)) {
        // The bank may come from the Banco section above or from before this call; without one no
        // title is created.
        ExigirBancoIni(*this);
        // Sections run Titulo1, Titulo2 and so on, and the first without NumeroDocumento, or with
        // FIM in it, ends the list. After Titulo1 and Titulo2, a Titulo4 with no Titulo3 is not
        // reached.
        for (int n = 1;; ++n) {
            QString secao = u"Titulo"_s + QString::number(n);
            // The first title may also sit in a section named plain Titulo, used when Titulo1 has
            // no NumeroDocumento; the second is still Titulo2.
            if (n == 1 && !ini.ValueExists(secao, u"NumeroDocumento"_s)) secao = u"Titulo"_s;
            const auto numeroDoc = ini.Valor(secao, u"NumeroDocumento"_s);
            if (!numeroDoc || numeroDoc->trimmed().compare(u"FIM"_s, Qt::CaseInsensitive) == 0) break;
            leu = true;
            LerTituloIni(ini, secao, n);
        }
    }

    if (ini.SectionExists(u"ConsultaAPI"_s)) {
        leu = true;
        const TLeitorIniBoleto l(ini, u"ConsultaAPI"_s);
        TVizeBoletoWSFiltroConsulta& f = *Configuracoes().WebService().Filtro();
        // Cleared before the checks, so a rejected query leaves an empty filter and not the
        // previous one.
        f.Clear();
        const QString indicador = l.Texto(u"IndicadorSituacaoBoleto"_s, u"0"_s).trimmed();
        if (indicador == u"0" || indicador.isEmpty())
            throw EVizeBoleto(u"Nenhum Indicador de Situacao definido para consulta!"_s);
        f.indicadorSituacao = TVizeIndicadorSituacaoBoleto(indicador.toInt());
        const QString iniMov = l.Texto(u"DataInicioMovimento"_s, u"0"_s).trimmed();
        const QString iniVenc = l.Texto(u"DataInicioVencimento"_s, u"0"_s).trimmed();
        const QString iniReg = l.Texto(u"DataInicioRegistro"_s, u"0"_s).trimmed();
        // "0" is also the default for an absent key, so at least one of the three start dates has
        // to be given.
        if (iniMov == u"0" && iniVenc == u"0" && iniReg == u"0")
            throw EVizeBoleto(u"Nenhuma Data Definida para Consulta!"_s);
        // A missing end date repeats the start: DataInicioMovimento=01/03/2024 alone asks for that
        // single day. With neither key both ends parse "0" and stay invalid dates.
        auto periodo = [&](TVizeDataPeriodo& p, const QString& inicio, const QString& chaveFinal) {
            p.DataInicio = TLeitorIniBoleto::DataTextoIni(inicio);
            p.DataFinal = TLeitorIniBoleto::DataTextoIni(l.Texto(chaveFinal, inicio).trimmed());
        };
        periodo(*f.dataMovimento, iniMov, u"DataFinalMovimento"_s);
        periodo(*f.dataVencimento, iniVenc, u"DataFinalVencimento"_s);
        periodo(*f.dataRegistro, iniReg, u"DataFinalRegistro"_s);
        f.cnpjCpfPagador = l.Texto(u"cnpjCpfPagador"_s, QString());
        f.contaCaucao = l.Inteiro(u"ContaCaucao"_s, 0);
        f.codigoEstadoTituloCobranca = l.Inteiro(u"CodigoEstadoTituloCobranca"_s, 0);
        f.modalidadeCobranca = l.Inteiro(u"ModalidadeCobranca"_s, 0);
        f.carteira = l.Inteiro(u"Carteira"_s, 0);
        f.carteiraVariacao = l.Inteiro(u"CarteiraVariacao"_s, 0);
        f.indiceContinuidade = l.Inteiro(u"IndiceContinuidade"_s, 0);
        f.NumeroProtocolo = l.Inteiro(u"NumeroProtocolo"_s, 0);
        f.Identificador = l.Texto(u"Identificador"_s, QString());
    }
    return leu;
}

// Adds a new title and fills it from secao. The section name can be plain Titulo, so n is passed
// apart; it names the NFe sections that belong to this title.
void TVizeBoleto::LerTituloIni(const TIniBoleto& ini, const QString& secao, int n) {
    const TLeitorIniBoleto l(ini, secao);
    TVizeTitulo& t = *CriarTituloNaLista();
    // Taken once, so the due date and the document date fall on the same day when both keys are
    // missing.
    const QDate hoje = AgoraBoleto().date();
    t.Aceite = TVizeAceiteTitulo(l.Inteiro(u"Aceite"_s, atNao));
    t.Sacado.Pessoa = TVizePessoa(l.Inteiro(u"Sacado.Pessoa"_s, pOutras));
    t.OcorrenciaOriginal.Tipo = TVizeTipoOcorrencia(l.Inteiro(u"OcorrenciaOriginal.TipoOcorrencia"_s, 0));
    t.SetTipoDiasProtesto(TVizeTipoDiasIntrucao(l.Inteiro(u"TipoDiasProtesto"_s, 0)));
    t.SetTipoDiasNegativacao(TVizeTipoDiasIntrucao(l.Inteiro(u"TipoDiasNegativacao"_s, 0)));
    t.OrgaoNegativador = l.Texto(u"OrgaoNegativador"_s, QString());
    t.TipoImpressao = TVizeTipoImpressao(l.Inteiro(u"TipoImpressao"_s, tipNormal));
    t.TipoDesconto = TVizeTipoDesconto(l.Inteiro(u"TipoDesconto"_s, 0));
    t.TipoDesconto2 = TVizeTipoDesconto(l.Inteiro(u"TipoDesconto2"_s, 0));
    t.TipoDesconto3 = TVizeTipoDesconto(l.Inteiro(u"TipoDesconto3"_s, 0));
    t.CodigoDesconto = TVizeCodigoDesconto(l.Inteiro(u"CodigoDesconto"_s, 0));
    t.CarteiraEnvio = TVizeCarteiraEnvio(l.Inteiro(u"CarteiraEnvio"_s, 0));
    t.MultaValorFixo = l.Logico(u"MultaValorFixo"_s, false);
    t.CodigoNegativacao = TVizeCodigoNegativacao(l.Inteiro(u"CodigoNegativacao"_s, cnNaoProtestar));
    const QString local = l.Texto(u"LocalPagamento"_s, QString());
    if (!local.trimmed().isEmpty()) t.LocalPagamento = local;
    // An absent or unreadable due date becomes today and raises no error.
    t.SetVencimento(l.Data(u"Vencimento"_s, hoje));
    t.DataDocumento = l.Data(u"DataDocumento"_s, hoje);
    // A date from the INI has no time of day and is set at midnight; without one, the current date
    // and time are used.
    if (const auto dp = l.Data(u"DataProcessamento"_s))
        t.DataProcessamento = QDateTime(*dp, QTime(0, 0));
    else
        t.DataProcessamento = AgoraBoleto();
    t.DataAbatimento = l.Data(u"DataAbatimento"_s, {});
    t.DataDesconto = l.Data(u"DataDesconto"_s, {});
    t.DataDesconto2 = l.Data(u"DataDesconto2"_s, {});
    t.DataDesconto3 = l.Data(u"DataDesconto3"_s, {});
    t.DataMoraJuros = l.Data(u"DataMoraJuros"_s, {});
    t.DataMulta = l.Data(u"DataMulta"_s, {});
    t.SetDiasDeProtesto(l.Inteiro(u"DiasDeProtesto"_s, 0));
    // The number of days takes precedence: DataProtesto is read only when the days are 0, so with
    // DiasDeProtesto=5 the date in the INI is ignored. The negativation pair below follows the
    // same rule.
    if (t.DiasDeProtesto() == 0) t.SetDataProtesto(l.Data(u"DataProtesto"_s, {}));
    t.SetDiasDeNegativacao(l.Inteiro(u"DiasDeNegativacao"_s, 0));
    if (t.DiasDeNegativacao() == 0) t.SetDataNegativacao(l.Data(u"DataNegativacao"_s, {}));
    t.DataBaixa = l.Data(u"DataBaixa"_s, {});
    t.DataLimitePagto = l.Data(u"DataLimitePagto"_s, {});
    t.NumeroDocumento = l.Texto(u"NumeroDocumento"_s, t.NumeroDocumento);
    t.EspecieDoc = l.Texto(u"Especie"_s, t.EspecieDoc);
    t.SetCarteira(l.Texto(u"Carteira"_s, QString()).trimmed());
    t.SetNossoNumero(l.Texto(u"NossoNumero"_s, QString()));
    t.NossoNumeroCorrespondente = l.Texto(u"NossoNumeroCorrespondente"_s, QString());
    t.SetValorDocumento(l.Real(u"ValorDocumento"_s, t.ValorDocumento()));
    // Two key names are accepted; GravarArqIni writes the second, Sacado.Nome.
    t.Sacado.NomeSacado = l.Texto(u"Sacado.NomeSacado"_s, l.Texto(u"Sacado.Nome"_s, QString()));
    // The payer's document and CEP pass through OnlyNumber, whereas the guarantor's, read further
    // down, are stored as they stand in the INI.
    t.Sacado.CNPJCPF = OnlyNumber(l.Texto(u"Sacado.CNPJCPF"_s, QString()));
    t.Sacado.Logradouro = l.Texto(u"Sacado.Logradouro"_s, QString());
    t.Sacado.Numero = l.Texto(u"Sacado.Numero"_s, QString());
    t.Sacado.Bairro = l.Texto(u"Sacado.Bairro"_s, QString());
    t.Sacado.Complemento = l.Texto(u"Sacado.Complemento"_s, QString());
    t.Sacado.Cidade = l.Texto(u"Sacado.Cidade"_s, QString());
    t.Sacado.UF = l.Texto(u"Sacado.UF"_s, QString());
    t.Sacado.CEP = OnlyNumber(l.Texto(u"Sacado.CEP"_s, QString()));
    t.Sacado.Email = l.Texto(u"Sacado.Email"_s, t.Sacado.Email);
    t.EspecieMod = l.Texto(u"EspecieMod"_s, t.EspecieMod);
    t.Mensagem = l.Linhas(u"Mensagem"_s);
    t.Detalhamento = l.Linhas(u"Detalhamento"_s);
    t.Informativo = l.Linhas(u"Informativo"_s);
    t.Instrucao1 = l.Texto(u"Instrucao1"_s, t.Instrucao1);
    t.Instrucao2 = l.Texto(u"Instrucao2"_s, t.Instrucao2);
    t.Instrucao3 = l.Texto(u"Instrucao3"_s, t.Instrucao3);
    t.SetTotalParcelas(l.Inteiro(u"TotalParcelas"_s, t.TotalParcelas()));
    t.SetParcela(l.Inteiro(u"Parcela"_s, t.Parcela()));
    // Amounts are rounded to four places, 1,23456 becoming 1.2346, but ValorMoraJuros and
    // PercentualMulta are kept as read.
    t.ValorAbatimento = RoundABNT(l.Real(u"ValorAbatimento"_s, t.ValorAbatimento), 4);
    t.ValorDesconto = RoundABNT(l.Real(u"ValorDesconto"_s, t.ValorDesconto), 4);
    t.ValorDesconto2 = RoundABNT(l.Real(u"ValorDesconto2"_s, t.ValorDesconto2), 4);
    t.ValorDesconto3 = RoundABNT(l.Real(u"ValorDesconto3"_s, t.ValorDesconto3), 4);
    t.ValorMoraJuros = l.Real(u"ValorMoraJuros"_s, t.ValorMoraJuros);
    t.ValorIOF = RoundABNT(l.Real(u"ValorIOF"_s, t.ValorIOF), 4);
    t.ValorOutrasDespesas = RoundABNT(l.Real(u"ValorOutrasDespesas"_s, t.ValorOutrasDespesas), 4);
    t.SeuNumero = l.Texto(u"SeuNumero"_s, t.SeuNumero);
    t.PercentualMulta = l.Real(u"PercentualMulta"_s, t.PercentualMulta);
    t.SetCodigoMora(l.Texto(u"CodigoMora"_s, u"1"_s));
    // Interest with code "0" is turned into code "1": ValorMoraJuros=0,33 with CodigoMora=0 ends
    // as "1". The amount has to be read before this test.
    if (t.ValorMoraJuros > 0 && t.CodigoMora() == u"0") t.SetCodigoMora(u"1"_s);
    t.CodigoMoraJuros = TVizeCodigoJuros(l.Inteiro(u"CodigoMoraJuros"_s, cjIsento));
    t.SetCodigoGeracao(l.Texto(u"CodigoGeracao"_s, u"2"_s));
    t.Competencia = l.Texto(u"Competencia"_s, t.Competencia);
    t.ArquivoLogoEmp = l.Texto(u"ArquivoLogoEmp"_s, t.ArquivoLogoEmp);
    t.Verso = l.Logico(u"Verso"_s, false);
    TVizeSacadoAvalista& a = t.Sacado.SacadoAvalista;
    a.Pessoa = TVizePessoa(l.Inteiro(u"Sacado.SacadoAvalista.Pessoa"_s, 2));
    const QString av = u"Sacado.SacadoAvalista."_s;
    a.NomeAvalista = l.Texto(av + u"NomeAvalista"_s, QString());
    a.CNPJCPF = l.Texto(av + u"CNPJCPF"_s, QString());
    a.Logradouro = l.Texto(av + u"Logradouro"_s, QString());
    a.Numero = l.Texto(av + u"Numero"_s, QString());
    a.Complemento = l.Texto(av + u"Complemento"_s, QString());
    a.Bairro = l.Texto(av + u"Bairro"_s, QString());
    a.Cidade = l.Texto(av + u"Cidade"_s, QString());
    a.UF = l.Texto(av + u"UF"_s, QString());
    a.CEP = l.Texto(av + u"CEP"_s, QString());
    a.Email = l.Texto(av + u"Email"_s, QString());
    a.Fone = l.Texto(av + u"Fone"_s, QString());
    a.InscricaoNr = l.Texto(av + u"InscricaoNr"_s, QString());
    TVizeBoletoPIXQRCode& pix = *t.QrCode();
    pix.emv = l.Texto(u"QrCode.emv"_s, QString());
    pix.url = l.Texto(u"QrCode.url"_s, QString());
    pix.txId = l.Texto(u"QrCode.txId"_s, QString());
    t.TipoPagamento = TTipo_Pagamento(l.Inteiro(u"TipoPagamento"_s, 2));
    t.QtdePagamentoParcial = l.Inteiro(u"QtdePagamentoParcial"_s, 0);
    t.QtdeParcelas = l.Inteiro(u"QtdeParcelas"_s, 0);
    t.ValorMinPagamento = RoundABNT(l.Real(u"ValorMinPagamento"_s, t.ValorMinPagamento), 4);
    t.ValorMaxPagamento = RoundABNT(l.Real(u"ValorMaxPagamento"_s, t.ValorMaxPagamento), 4);
    t.PercentualMinPagamento = RoundABNT(l.Real(u"PercentualMinPagamento"_s, t.PercentualMinPagamento), 4);
    t.PercentualMaxPagamento = RoundABNT(l.Real(u"PercentualMaxPagamento"_s, t.PercentualMaxPagamento), 4);

    // The return data GravarArqIni writes, so its text reads back into the same titles.
    t.DataOcorrencia = l.Data(u"DataOcorrencia"_s, t.DataOcorrencia);
    t.DataCredito = l.Data(u"DataCredito"_s, t.DataCredito);
    t.ValorDespesaCobranca = l.Real(u"ValorDespesaCobranca"_s, t.ValorDespesaCobranca);
    t.ValorOutrosCreditos = l.Real(u"ValorOutrosCreditos"_s, t.ValorOutrosCreditos);
    t.ValorRecebido = l.Real(u"ValorRecebido"_s, t.ValorRecebido);
    // GravarArqIni writes the occurrence by name and not by number, so the name is looked up among
    // the known types when the numeric key is absent. An unknown name leaves the type set from 0
    // above.
    if (!l.Tem(u"OcorrenciaOriginal.TipoOcorrencia"_s))
        if (const auto nome = l.Texto(u"CodTipoOcorrencia"_s))
            for (int i = 0; i < TipoOcorrenciaCount; ++i)
                if (TipoOcorrenciaNome(TVizeTipoOcorrencia(i)) == nome->trimmed())
                    t.OcorrenciaOriginal.Tipo = TVizeTipoOcorrencia(i);
    // Reasons are numbered from 1 without gaps; the first missing number ends the list.
    for (int m = 1; l.Tem(u"MotivoRejeicao"_s + QString::number(m)); ++m)
        t.DescricaoMotivoRejeicaoComando << l.Texto(u"MotivoRejeicao"_s + QString::number(m), QString());

    // For title 3 the invoices are in NFe3 or NFe3-1, then NFe3-2 and onward. With neither of the
    // first two sections there is nothing to read.
    const QString base = u"NFe"_s + QString::number(n);
    if (!ini.SectionExists(base) && !ini.SectionExists(base + u"-1"_s)) return;
    for (int m = 1;; ++m) {
        QString s = base + u'-' + QString::number(m);
        // Only the first invoice may use the unsuffixed section, and it is preferred when its
        // ChaveNFe is filled: NFe3 then takes the place of NFe3-1, and the next one read is
        // NFe3-2.
        if (m == 1) {
            const auto chave = ini.Valor(base, u"ChaveNFe"_s);
            if (chave && !chave->trimmed().isEmpty()) s = base;
        }
        // A missing, blank or FIM key ends the list before an invoice is created, so no empty one
        // is added to the title.
        const auto chave = ini.Valor(s, u"ChaveNFe"_s);
        if (!chave || chave->trimmed().isEmpty() ||
            chave->trimmed().compare(u"FIM"_s, Qt::CaseInsensitive) == 0)
            break;
        const TLeitorIniBoleto ln(ini, s);
        TVizeDadosNFe& nfe = *t.CriarNFeNaLista();
        nfe.ChaveNFe = *chave;
        nfe.NumNFe = ln.Texto(u"NumNFe"_s, QString());
        nfe.ValorNFe = RoundABNT(ln.Real(u"ValorNFe"_s, 0), 4);
        nfe.EmissaoNFe = ln.Data(u"EmissaoNFe"_s, {});
    }
}

} // namespace qelt::collection
