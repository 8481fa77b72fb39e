#pragma once
#include "collection/BoletoTipos.h"
#include "collection/CalcDigito.h"
#include "collection/FontesCNAB.h"
#include "collection/FormaRetorno.h"
#include "collection/LayoutCNAB.h"
#include "collection/RegistroCNAB.h"
#include "collection/TipoOcorrencia.h"

#include <QDate>
#include <QStringList>
#include <array>
#include <memory>

namespace qelt::collection {

class TVizeBanco;
class TVizeBoleto;
class TVizeCedente;
class TVizeTitulo;

// Base of every bank layout: the bank's identity and widths, and the operations a
// bank overrides where it differs (check digits, bar code, code conversions, CNAB 240
// and 400 writers and readers, remittance file name). The base bodies follow the
// FEBRABAN layouts. Created only by TVizeBanco::SetTipoCobranca.
class TVizeBancoClass {
public:
    explicit TVizeBancoClass(TVizeBanco* AOwner);
    // A bank of a data folder, its identity the folder's table `identidade` (textos.tsv) of
    // rows "<key> <value>"; the keys, what reads each and the data files' grammar are in
    // banks/README.md, which a test holds to this code.
    TVizeBancoClass(TVizeBanco* AOwner, QStringView pasta, QStringView identidade = u"Identidade");
    virtual ~TVizeBancoClass();
    TVizeBancoClass(const TVizeBancoClass&) = delete;
    TVizeBancoClass& operator=(const TVizeBancoClass&) = delete;

    TVizeBanco* VIZeBanco() const { return fpAOwner; }
    TVizeBoleto& VIZeBoleto() const;
    TVizeCedente& Cedente() const;

    int Numero() const { return fpNumero; }
    int Digito() const { return fpDigito; }
    const QString& Nome() const { return fpNome; }
    TVizeCalcDigito& Modulo() { return fpModulo; }
    int TamanhoMaximoNossoNum() const { return fpTamanhoMaximoNossoNum; }
    void SetTamanhoMaximoNossoNum(int value) { fpTamanhoMaximoNossoNum = value; }
    int TamanhoNumeroDocumento() const { return fpTamanhoNumeroDocumento; }
    int TamanhoAgencia() const { return fpTamanhoAgencia; }
    int TamanhoConta() const { return fpTamanhoConta; }
    int TamanhoCarteira() const { return fpTamanhoCarteira; }
    QStringList& OrientacoesBanco() { return fpOrientacoesBanco; }
    const QString& CodigosMoraAceitos() const { return fpCodigosMoraAceitos; }
    const QString& CodigosGeracaoAceitos() const { return fpCodigosGeracaoAceitos; }
    int NumeroCorrespondente() const { return fpNumeroCorrespondente; }
    int LayoutVersaoArquivo() const { return fpLayoutVersaoArquivo; }
    void SetLayoutVersaoArquivo(int value) { fpLayoutVersaoArquivo = value; }
    int LayoutVersaoLote() const { return fpLayoutVersaoLote; }
    void SetLayoutVersaoLote(int value) { fpLayoutVersaoLote = value; }
    int CasasDecimaisMoraJuros() const { return fpCasasDecimaisMoraJuros; }
    void SetCasasDecimaisMoraJuros(int value) { fpCasasDecimaisMoraJuros = value; }
    int ModuloMultiplicadorInicial() const { return fpModuloMultiplicadorInicial; }
    int ModuloMultiplicadorFinal() const { return fpModuloMultiplicadorFinal; }
    int ModuloMultiplicadorAtual() const { return fpModuloMultiplicadorAtual; }
    const QString& CodParametroMovimento() const { return fpCodParametroMovimento; }
    const QString& DensidadeGravacao() const { return fpDensidadeGravacao; }
    void SetDensidadeGravacao(const QString& value) { fpDensidadeGravacao = value; }
    int QtdRegsLote() const { return fpQtdRegsLote; }
    int QtdRegsCobranca() const { return fpQtdRegsCobranca; }
    double VlrRegsCobranca() const { return fpVlrRegsCobranca; }
    // The CNAB 240 lot's titles and amount of a collection kind (tcSimples .. tcDescontada, 0 for
    // another), as ContarCobranca240 counted them.
    int QtdCobranca(TVizeCaracTitulo carac) const;
    double VlrCobranca(TVizeCaracTitulo carac) const;
    // The beneficiary's inscription code (source cedente.inscricao) of its kind of person: the
    // identity row inscricao.cedente, four characters for a person, a company, another and none
    // ('-' a blank); "1222" by default.
    QString CodigoInscricaoCedente() const;
    int DigitosSequencialArquivoRemessa() const { return FDigitosSequencialArquivoRemessa; }
    QString LocalPagamento() { return GetLocalPagamento(); }

    // --- identity, digits and bar code (BancoClass.cpp) ---
    virtual QString GetLocalPagamento();
    virtual QString DigitoGeralCodigoBarras(const QString& CodigoBarras);
    virtual QString FatorVencimentoCodigoBarras(const QDate& DataVencimento);
    virtual QString FormatarValorMoraJuros(int Tamanho, TVizeTitulo* ATitulo);
    virtual QString ComporBaseNossoNumero(TVizeTitulo* ATitulo);
    virtual QString DigitoFinalModulo();
    virtual QString DefineCampoLivreCodigoBarras(TVizeTitulo* ATitulo);
    // --- CNAB code operations (BancoClassCNAB.cpp) ---
    virtual void NossoNumeroEDigitoRemessa(TVizeTitulo* ATitulo, QString& ANossoNumero, QString& ADigito);
    virtual QString MontaInstrucoesCNAB400(TVizeTitulo* ATitulo, int nRegistro);
    virtual QString DefineEspecieDoc(TVizeTitulo* ATitulo);
    virtual QString CodigoInscricaoSacado(TVizeTitulo* ATitulo);
    virtual QString CodigoInscricaoAvalista(TVizeTitulo* ATitulo);
    virtual QString IdentificacaoEmissaoBoleto(TVizeTitulo* ATitulo);
    virtual QString MontarInstrucoesProtesto400(TVizeTitulo* ATitulo);
    virtual QString CodigoCaracteristicaTitulo(TVizeTitulo* ATitulo);
    virtual QString CodigoProtestoNegativacao(TVizeTitulo* ATitulo);
    virtual QString CodigoOpcaoTitulo(TVizeTitulo* ATitulo);
    virtual QString CodigoAceiteAN(TVizeTitulo* ATitulo);
    virtual QString CodigoMoraRemessa(TVizeTitulo* ATitulo);
    virtual QString DataMoraJurosFormatada(TVizeTitulo* ATitulo, const QString& AFormat);
    virtual QString CodigoDescontoRemessa(TVizeTitulo* ATitulo);
    virtual QString DefineDataDesconto(TVizeTitulo* ATitulo, const QString& AFormat);
    virtual QString CodigoMultaRemessa(TVizeTitulo* ATitulo);
    virtual QString DataMultaFormatada(TVizeTitulo* ATitulo, const QString& AFormat);
    // --- return positions (BancoClassRetorno.cpp) ---
    virtual QStringView DefineNossoNumeroRetorno(const QString& Retorno);
    virtual int TamanhoContaRetorno();
    virtual int TamanhoAgenciaRetorno();
    virtual int DefinePosicaoNossoNumeroRetorno();
    virtual int TamanhoNossoNumeroRetorno();
    virtual int PosicaoCarteiraRetorno();
    // The occurrence date of a segment U as its eight characters "ddmmyyyy" (a view of the line
    // or of text that lives as long as the bank's reading).
    virtual QStringView DataOcorrenciaRetorno240(const QString& ALinha);
    // Seu número and document number where the folder's RetornoT places them
    // (titulo.seu_numero, titulo.numero_documento; FEBRABAN's at 106 and 59).
    virtual QStringView SeuNumeroRetorno240(const QString& ALinha);
    virtual QString DefinerCnpjCPFRetorno240(const QString& ALinha);
    virtual QStringView NumeroDocumentoRetorno240(const QString& ALinha);
    virtual void DefineRejeicaoComplementoRetorno(const QString& ALinha, TVizeTitulo* ATitulo);
    virtual void DefineCanalLiquidacaoRetorno240(const QString& ALinha, TVizeTitulo* ATitulo);
    // --- beneficiary codes of headers (BancoClassCNAB.cpp) ---
    virtual QString TipoInscricaoCedenteRemessa();
    virtual QString CodigoResponsavelEmissao();
    virtual QString ConvenioFormatado(int Tamanho);
    virtual QString DigitoAgenciaFormatado();
    virtual QString DigitoContaFormatado();
    virtual QString DigitoAgenciaContaFormatado();
    virtual QString ComplementoHeaderArquivo240();
    virtual QString CodigoBeneficiarioHeader240();
    virtual QString TipoDocumentoCedenteRemessa();
    virtual QString CodigoAceiteSN(TVizeTitulo* ATitulo);
    // --- mandatory data, digits and code tables (BancoClass.cpp) ---
    virtual void EhObrigatorioAgencia();
    virtual void EhObrigatorioAgenciaDV();
    virtual void EhObrigatorioConta();
    virtual void EhObrigatorioContaDV();
    virtual void EhObrigatorioNomeBeneficiario();
    virtual QString CalcularDigitoVerificador(TVizeTitulo* ATitulo);
    virtual int CalcularTamMaximoNossoNumero(const QString& Carteira, const QString& NossoNumero = QString(),
                                             const QString& Convenio = QString());
    virtual QString TipoDescontoToString(TVizeTipoDesconto AValue);
    // Of the code tables the base reads from the bank's folder (occurrences, motives, remittance
    // codes; their names, rows and the identity rows they take: banks/README.md), the name of the
    // one of that family it reads, the layout's first; empty when the folder has none.
    QString TabelaDaPasta(QStringView familia) const;
    QString TabelaDaPasta(const QString& pasta, QStringView familia) const;
    // The layout's occurrence table (Retorno.Tipos, banks/README.md), for a bank that keeps one:
    // the lookups below then read it (type of a code, code of a type, text of a type's code).
    virtual const TTabelaOcorrencias* TabelaOcorrencias() const;
    // The name of the occurrence table of that kind ("Tipos") the base reads, under the prefix
    // ocorrencia.tabelas gives.
    QString NomeTabelaOcorrencias(QStringView nome) const;
    virtual QString TipoOcorrenciaToDescricao(TVizeTipoOcorrencia TipoOcorrencia);
    virtual TVizeTipoOcorrencia CodOcorrenciaToTipo(int CodOcorrencia);
    // Whether a return's occurrence code is one the layout knows (the table's word; for a class of
    // its own code tables, where its kind's code is the code read); an unknown one is kept on the
    // title, so it is described as unknown with its code rather than as the default kind.
    virtual bool CodOcorrenciaConhecido(int CodOcorrencia);
    void DefinirOcorrenciaRetorno(TVizeTitulo& titulo, int CodOcorrencia, TVizeTipoOcorrencia tipo);
    virtual QString TipoOcorrenciaToCod(TVizeTipoOcorrencia TipoOcorrencia);
    virtual QString CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia TipoOcorrencia, int CodMotivo);
    virtual QString CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia TipoOcorrencia,
                                                 const QString& CodMotivo);
    virtual QString
    CompOcorrenciaOutrosDadosToDescricao(TVizeComplementoOcorrenciaOutrosDados CompOcorrencia);
    virtual QString CompOcorrenciaOutrosDadosToCodigo(TVizeComplementoOcorrenciaOutrosDados CompOcorrencia);
    virtual TVizeTipoOcorrencia CodOcorrenciaToTipoRemessa(int CodOcorrencia);
    virtual QString TipoOcorrenciaToCodRemessa(TVizeTipoOcorrencia TipoOcorrencia);
    virtual QString MontarCodigoBarras(TVizeTitulo* ATitulo);
    virtual QString MontarCampoNossoNumero(TVizeTitulo* ATitulo);
    // ATitulo may be null (a bar code converted on its own).
    virtual QString MontarLinhaDigitavel(const QString& CodigoBarras, TVizeTitulo* ATitulo);
    virtual QString MontarCampoCodigoCedente(TVizeTitulo* ATitulo);
    virtual QString MontarCampoCarteira(TVizeTitulo* ATitulo);
    // --- CNAB writers (BancoClassCNAB.cpp) and readers (BancoClassRetorno.cpp) ---
    // The CNAB 400 file's header and trailer: the records the identity's header400 and trailer400
    // name (Header400 and Trailer400 of the folder; "<folder>:X" another's), in the capitals of
    // its maiusculas (todas: QString::toUpper; az: a to z only; ascii: plain ASCII, then a to z).
    // The header starts the file's totals and keeps its number; the trailer's registro.sequencia
    // and arquivo.registros count the entries with it, remessa.detalhes the titles' ones, and
    // titulos.quantidade and titulos.valor are the totals the detail writers add to.
    virtual void GerarRegistroHeader400(int NumeroRemessa, QStringList& ARemessa);
    // The CNAB 240 file's and lot's headers: a folder's own HeaderArquivo240 and HeaderLote240
    // from their sources and defaults, the base's from the header hooks above.
    virtual QString GerarRegistroHeader240(int NumeroRemessa);
    virtual void GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa);
    virtual QString GerarRegistroTransacao240(TVizeTitulo* ATitulo);
    virtual void GerarRegistroTrailler400(QStringList& ARemessa);
    // The lot's and file's trailers: fpQtdRegsLote records (none counted: RegistrosPorTitulo240
    // of each title) and the counts by kind, each where the folder's record takes it.
    virtual QString GerarRegistroTrailler240(QStringList& ARemessa);
    // The whole remittance of the boleto's layout written straight into the file's bytes, by a
    // bank that writes its records that way; false (nothing written) for the others, whose
    // entries the writers above give as texts.
    virtual bool GravarRemessa(int NumeroRemessa, TSaidaRemessa& ASaida);
    virtual void LerRetorno400(QStringList& ARetorno);
    virtual void LerRetorno240(QStringList& ARetorno);
    virtual void LerRetorno400Transacao4(TVizeTitulo* ATitulo, const QString& ALinha);
    virtual double CalcularPadraoJuros(TVizeTitulo* ATitulo);
    virtual double CalcularPadraoMulta(TVizeTitulo* ATitulo);
    virtual QString CalcularNomeArquivoRemessa();
    virtual bool ValidarDadosRetorno(const QString& AAgencia, const QString& AContaCedente,
                                     const QString& ACNPJCPF = QString(), bool AValidaCodCedente = false);

    // --- the CNAB engine's declarations (LayoutBanco.cpp) ---
    // The variants this layout writes and reads (TVarianteCNAB bits): the identity's, all four by default.
    virtual unsigned VariantesCNAB() const;
    // The refusal of a variant the layout does not declare.
    virtual QString MensagemVarianteRecusada(TVarianteCNAB variante) const;
    // Raises the refusal when the variant is not declared.
    void ExigirVariante(TVarianteCNAB variante) const;
    // Every record description the layout writes (the tests walk them at their widths).
    virtual QList<const TDescricaoRegistro*> DescricoesRegistros() const;
    // Raises, naming the bank, when a bar code is not 44 digits with its general digit
    // and this bank's number.
    void ConferirCodigoBarras(const QString& CodigoBarras);

    // --- the bank's records as data (its folder's registros.tsv; PastaBanco.cpp) ---
    // Where a remittance record's fields not set take their values: the bank, the title (null
    // for a file's header and trailer) and the remittance's number (for the records with one).
    TFontesCNAB Fontes(const TVizeTitulo* ATitulo = nullptr, std::optional<int> NumeroRemessa = {}) const {
        return TFontesCNAB(*this, ATitulo, NumeroRemessa);
    }
    // A record of the bank's folder, or FEBRABAN's (and the base's) when the folder has none.
    const TDescricaoRegistro& RegistroDaPasta(QStringView chave) const;
    // The text of the field of that key in a line of the folder's record read (empty when the
    // bank does not read it); raises when the record has no such key.
    QStringView Ler(QStringView linha, QStringView registro, QStringView chave) const;
    // The text at that place of the line, cut at its end (empty for a place not read).
    static QStringView Ler(QStringView linha, TPosicao p);
    // Where that field sits ({} when the bank does not read it); raises as Ler.
    TPosicao Posicao(QStringView registro, QStringView chave) const;
    // The reader's positions: Leitura240() / Leitura400() with every field the folder's records
    // read (RetornoHeader240, RetornoT and RetornoU; Retorno400) place by key; a folder of two
    // layouts names the other's records with a prefix (e.g. "SicoobRetornoT").
    TLeitura240 LeituraDaTabela240(QStringView prefixo = {}) const;
    // The whole CNAB 240 return segment of the folder ("T", "U"), every field with its kind, that
    // each detail line is checked against before it is read; null when the folder declares none.
    const TDescricaoRegistro* FormaRetorno240(QStringView segmento) const;
    // What each detail line of a CNAB 240 return is held to: the folder's whole form, or, for a
    // folder without one, the fields its reader reads over FEBRABAN's form; a segment other than
    // T and U ("W"), the record's frame and width; none without a folder.
    TFormaRetorno FormaConferida240(QStringView segmento) const;
    // The same of a CNAB 400 line of that kind: the fields its reader reads (Retorno400.<kind>
    // where the folder has it, else Retorno400 for the kinds of its details); none for other
    // kinds, without a folder or where the reading is tolerant of what is no number.
    TFormaRetorno FormaConferida400(QChar tipo) const;
    TLeitura400 LeituraDaTabela400(QStringView prefixo = {}) const;

    // --- the one CNAB 240 and the one CNAB 400 reader (BancoClassRetorno.cpp) ---
    void LerRetorno240Com(QStringList& ARetorno, const TLeitura240& leitura);
    void LerRetorno400Com(QStringList& ARetorno, const TLeitura400& leitura);
    // The positions of the CNAB 240 file being read (the bank's own outside a reading).
    const TLeitura240& Leitura240() const { return fpLendo240 ? *fpLendo240 : fpLeitura240; }
    const TLeitura400& Leitura400() const { return fpLeitura400; }
    // A CNAB 400 detail's motives of a refused entry, write-off or instruction: `largura`
    // characters at each position, all zeros being none.
    void LerMotivosRecusa400(const QString& ALinha, TVizeTitulo* ATitulo, std::initializer_list<int> posicoes,
                             int largura);
    // A CNAB 400 detail's species code at 174-175 and characteristic at 108; `outros` is the
    // species of code 99.
    static void LerEspecieCaracteristica400(const QString& ALinha, TVizeTitulo& ATitulo,
                                            const QString& outros);

protected:
    // A few banks' own conventions (banks/README.md, "A class's own conventions").
    // Records per title in the CNAB 240 trailer's count when the writers counted none.
    virtual int RegistrosPorTitulo240() const { return 3; }
    // The CNAB 400 header's inscription kinds read as a CPF (numbers apart by blanks).
    virtual QString InscricoesCpf400() const { return QStringLiteral("1 11"); }
    // The error raised for a type the occurrence table gives no code; empty: the fallback code.
    virtual QString OcorrenciaSemCodigo() const { return {}; }
    // The text of a type whose code has none.
    virtual QString OcorrenciaSemTexto() const { return {}; }
    // A layout whose types write no code (every row "~") tells a type by its first row's text.
    virtual bool TiposPelaPrimeiraLinha() const { return false; }
    // Motive codes read as text are numbers (in motivo.digitos digits).
    virtual bool MotivosComoNumeros() const { return false; }
    // The prefix of the folder's records the base readers read, for a class whose folder holds
    // another layout's records too (e.g. "Sicoob": SicoobRetornoT).
    virtual QString PrefixoRetorno() const { return {}; }
    // The prefix of the records read that FormaConferida240 takes (PrefixoRetorno's by default).
    virtual QString PrefixoForma() const { return PrefixoRetorno(); }
    // The same of its CNAB 400 records (CrediSIS: its short convênio's).
    virtual QString PrefixoForma400() const { return PrefixoForma(); }
    // The motive table in place of Retorno.Motivos, and the occurrence tables' prefix in place of
    // "Retorno", for a class whose folder holds another's tables too.
    virtual QString TabelaMotivos() const { return QStringLiteral("Retorno.Motivos"); }
    virtual QString PrefixoOcorrencias() const { return QStringLiteral("Retorno"); }
    // The folder whose occurrence table the class reads (a family of banks shares one).
    virtual QString PastaOcorrencias() const { return fpPasta; }

    // Hooks of the readers, for what a bank reads differently.
    // The bank number a return's header must carry.
    virtual int NumeroBancoRetorno() const { return fpNumero; }
    // Raises when a CNAB 400 return is not of this bank (the base: the header's number at 77).
    virtual void ConferirBancoRetorno400(const QStringList& ARetorno);
    // The same of a CNAB 240 return (the base: the header's number at 1).
    virtual void ConferirBancoRetorno240(const QStringList& ARetorno);
    // After the bank check and before the title list is cleared: the header's checks and,
    // when asked, the beneficiary taken from the file, each field where the reading's positions
    // (the folder's records) place it. CNAB 240: a field the header does not read is left as it
    // is; the document is checked by ValidarDadosRetorno or, for a bank with the identity row
    // recusa.documento, refused with that text also when blank, the kind then taken from the file
    // in every case. A field the folder's lot header record reads is the lot's. With the identity
    // row cedente.sempre 1 the file names its beneficiary: agency and account are checked too and
    // the beneficiary is taken in every case. CNAB 400: the company code is compared at its
    // field's width; the kinds of inscricao.cpf (numbers, "1 11" unless told) are a CPF; with
    // cedente.sempre the header is read as an agreement's, its company code the beneficiary's.
    virtual void LerCabecalhoRetorno240(const QStringList& ARetorno);
    virtual void LerCabecalhoRetorno400(const QStringList& ARetorno, const TLeitura400& leitura);
    virtual QStringView NossoNumeroRetorno240(const QString& ALinha, TVizeTitulo* ATitulo);
    virtual QStringView NossoNumeroRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                                              const TLeitura400& leitura);
    // Motive codes as numbers (a bank may file letters under numbers).
    virtual int NumeroMotivoRetorno(const QString& codigo);
    // A return's motive code and its text, appended to the title's.
    static void AdicionarMotivo(TVizeTitulo& titulo, const QString& codigo, const QString& descricao);
    // The code with CodMotivoRejeicaoToDescricao's text for the title's occurrence: of the
    // motive's number, or of the code as read.
    void AdicionarMotivo(TVizeTitulo& titulo, const QString& codigo, int numero);
    void AdicionarMotivo(TVizeTitulo& titulo, const QString& codigo);
    // Segments that are neither T nor read as U (W, Y ...): nothing in the base.
    virtual bool LerSegmentoAdicional240(QChar segmento, const QString& ALinha, TVizeTitulo* ATitulo);
    // What a CNAB 400 detail carries beyond the described positions: the base's motives.
    virtual void LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                                      const TLeitura400& leitura);
    // A CNAB 400 detail's motives: for occurrence 19 the protest answer at `resposta` ("A"
    // accepted, anything else dropped), else the five two-character codes at `motivos`, a first
    // one of zero being "Sem Motivo" but for the occurrences of `sempre`. `numero` reads a code
    // (and may rewrite a blank one); null: blanks are "00" and a code of letters is described
    // as read.
    void LerMotivos400(const QString& ALinha, TVizeTitulo& ATitulo, int ocorrencia, int (*numero)(QString&),
                       TPosicao resposta, TPosicao motivos,
                       std::initializer_list<int> sempre = {2, 6, 9, 10, 15, 17});
    // A CNAB 400 line that is not a detail (ATitulo: the last title read, or null): the
    // base hands type 4 to LerRetorno400Transacao4 (a tolerant reading asks none).
    virtual bool LerLinhaAdicional400(QChar tipo, const QString& ALinha, TVizeTitulo* ATitulo);

    // Puts back the widths, number and name a reader changes, also when it fails.
    class TGuardaLayout {
    public:
        explicit TGuardaLayout(TVizeBancoClass& banco);
        ~TGuardaLayout();
        TGuardaLayout(const TGuardaLayout&) = delete;
        TGuardaLayout& operator=(const TGuardaLayout&) = delete;

    private:
        TVizeBancoClass& fBanco;
        int fNumero, fNumeroCorrespondente, fTamanhoMaximoNossoNum, fTamanhoAgencia, fTamanhoConta,
            fTamanhoCarteira, fTamanhoNumeroDocumento;
        QString fNome;
    };

    // Counts a title in the CNAB 240 lot trailer's "<kind>.titulos" and "<kind>.valor" (simples,
    // vinculada, caucionada, descontada); a kind outside those four is not counted (false).
    bool ContarCobranca240(TVizeCaracTitulo carac, double valor);
    // The CNAB 240 counters back to none, for the next file (its header does it).
    void ZerarContadores240();

    // The rows of an identity table, each key's value in its member; raises on a key it does
    // not know or a number that is none.
    void AplicarIdentidade(const std::vector<std::vector<const char*>>& linhas, QStringView tabela);

    // The prefix of the folder's records the base readers read (e.g. "Sicoob": SicoobRetorno400).
    TLeitura240 fpLeitura240;
    TLeitura400 fpLeitura400;
    // The 1-based line of the return file being read, for a bank's own refusals.
    qsizetype fpLinhaRetorno = 0;
    const TLeitura240* fpLendo240 = nullptr; // while LerRetorno240Com reads
    QString fpPasta; // the folder of the bank's data files; empty: FEBRABAN's and the base's
    mutable std::unique_ptr<TDescricaoRegistro>
        fpFormasLidas[3]; // FormaConferida240's T, U and others, once made
    // FormaConferida400's, by prefix and kind of detail
    mutable std::vector<std::pair<QString, std::unique_ptr<TDescricaoRegistro>>> fpFormasLidas400;

    TVizeBanco* fpAOwner;
    int fpDigito = 0;
    QString fpNome = QStringLiteral("Não definido");
    int fpNumero = 0;
    TVizeCalcDigito fpModulo;
    int fpTamanhoAgencia = 4;
    int fpTamanhoCarteira = 0;
    int fpTamanhoConta = 10;
    int fpTamanhoMaximoNossoNum = 10;
    int fpTamanhoNumeroDocumento = 15;
    QStringList fpOrientacoesBanco;
    QString fpCodigosMoraAceitos = QStringLiteral("12");
    QString fpCodigosGeracaoAceitos = QStringLiteral("0123456789");
    int fpNumeroCorrespondente = 0;
    int fpLayoutVersaoArquivo = 0;
    int fpLayoutVersaoLote = 0;
    int fpCasasDecimaisMoraJuros = 2;
    int fpModuloMultiplicadorInicial = 0;
    int fpModuloMultiplicadorFinal = 0;
    int fpModuloMultiplicadorAtual = 0;
    QString fpCodParametroMovimento;
    QString fpDensidadeGravacao;
    QString fpLocalPagamento; // empty: the base's text
    // The refusal of another document in a CNAB 240 header; empty: ValidarDadosRetorno's.
    QString fpRecusaDocumento;
    int fpCedenteSempre = 0;
    unsigned fpVariantesCNAB = vcTodas;
    int fpQtdRegsLote = 0;
    int fpQtdRegsCobranca = 0;
    double fpVlrRegsCobranca = 0;
    // The CNAB 240 writers: titles and amounts by collection kind (TVizeCaracTitulo, tcSimples ..
    // tcDescontada); inscricao.cedente.
    std::array<int, 4> fpQtdCobranca{};
    std::array<double, 4> fpVlrCobranca{};
    QString fpInscricaoCedente = QStringLiteral("1222");
    int FDigitosSequencialArquivoRemessa = 2;
    // A record's capitals (identity rows maiusculas and cabecalho.maiusculas): none, all
    // (QString::toUpper), a to z only, or plain ASCII then a to z.
    enum class TMaiusculas { Nenhuma, Todas, AZ, Ascii };
    static QString EmMaiusculas(const QString& registro, TMaiusculas forma);
    QString fpHeader400 = QStringLiteral("Header400");
    QString fpTrailer400 = QStringLiteral("Trailer400");
    TMaiusculas fpMaiusculas400 = TMaiusculas::Todas;
    TMaiusculas fpMaiusculas240 = TMaiusculas::Nenhuma; // of a folder's own CNAB 240 headers
    // The last CNAB 400 header's number, for the file's other records.
    int fpNumeroRemessa400 = 0;
    int fpDigitosMotivo = 2; // of a motive without a text
    int fpMotivoTodos = 0;   // a motive of a type the table does not treat has a text too
    // Of a motive code as read: a number in fpDigitosMotivo digits (and the code without a text
    // padded to them), the text ("%1" the code, "%2" the table's) and the text without one.
    QString fpMotivoTexto = QStringLiteral("%2");
    QString fpMotivoTextoOutros = QStringLiteral("%1 - Outros Motivos");
    // The occurrence table's fallbacks (TabelaOcorrencias).
    TVizeTipoOcorrencia fpOcorrenciaOutra = toRetornoOutrasOcorrencias;
    std::optional<QString> fpOcorrenciaCodigo; // none: the table's default
};

} // namespace qelt::collection
