/// <reference types="vite/client" />

declare module 'virtual:translations' {
  const records: [string, string, string][];
  export default records;
}

declare module '@core/approx-core.js' {
  interface CoreModule {
    ccall(name: string, returns: 'string' | null, types: string[], args: unknown[]): string;
  }
  const factory: (options: { locateFile: (path: string) => string }) => Promise<CoreModule>;
  export default factory;
}
